/* Conventions shared by both libraries' bindings: the messages of null
 * references, native exceptions turned into Java exceptions, and the vector
 * family. */

%include <std_string.i>

%{
#include <new>
#include <stdexcept>
#include <string>
#include <vector>
%}

/* A zero handle for a reference argument. Checked in argument order, after
 * the object's own handle below, so a deleted object is reported first. */
%typemap(in) SWIGTYPE & %{ $1 = *($&1_ltype)&$input; %}
%typemap(check) SWIGTYPE & %{
  if (!$1) {
    SWIG_JavaThrowException(jenv, SWIG_JavaNullPointerException, "$1_type reference is null");
    return $null;
  }
%}

/* The object's own handle: zero after delete() (or for a proxy that never owned
 * an object). Member functions, field accessors and %extend operations all name
 * it `self`; static functions have none. */
%typemap(check) SWIGTYPE *self %{
  if (!$1) {
    SWIG_JavaThrowException(jenv, SWIG_JavaNullPointerException, "$1_basetype object is null (deleted)");
    return $null;
  }
%}

/* The new value of a class-typed public field: copied from the handle, so a
 * zero handle is refused like a null argument passed by value. */
%typemap(memberin) SWIGTYPE %{{
    if (!$input) {
      SWIG_JavaThrowException(jenv, SWIG_JavaNullPointerException, "Attempt to dereference null $1_type");
      return;
    }
    $1 = *$input;
  }%}
%typemap(memberin) bool, int, unsigned int, long, float, double, size_t %{ $1 = $input; %}

/* No native exception may cross the JNI boundary. */
%exception {
  try {
    $action
  } catch (const std::out_of_range& e) {
    SWIG_JavaThrowException(jenv, SWIG_JavaIndexOutOfBoundsException, e.what());
    return $null;
  } catch (const std::length_error& e) {
    SWIG_JavaThrowException(jenv, SWIG_JavaIllegalArgumentException, e.what());
    return $null;
  } catch (const std::bad_alloc&) {
    SWIG_JavaThrowException(jenv, SWIG_JavaOutOfMemoryError, "native allocation failed");
    return $null;
  } catch (const std::exception& e) {
    SWIG_JavaThrowException(jenv, SWIG_JavaRuntimeException, e.what());
    return $null;
  } catch (...) {
    SWIG_JavaThrowException(jenv, SWIG_JavaUnknownError, "unknown native exception");
    return $null;
  }
}

/* The vector family: exactly these operations, nothing of java.util.List. */
namespace std {
template <class T> class vector {
public:
  typedef size_t size_type;
  typedef T value_type;
  typedef const value_type& const_reference;
  vector();
  vector(size_type n);
  size_type size() const;
  size_type capacity() const;
  void reserve(size_type n);
  %rename(isEmpty) empty;
  bool empty() const;
  void clear();
  %rename(add) push_back;
  void push_back(const value_type& x);
  %extend {
    const_reference get(int i) {
      if (i >= 0 && i < static_cast<int>(self->size()) && static_cast<size_t>(i) < self->size())
        return (*self)[static_cast<size_t>(i)];
      throw std::out_of_range("vector index out of range");
    }
    void set(int i, const value_type& val) {
      if (i >= 0 && static_cast<size_t>(i) < self->size()) {
        (*self)[static_cast<size_t>(i)] = val;
        return;
      }
      throw std::out_of_range("vector index out of range");
    }
  }
};
}
