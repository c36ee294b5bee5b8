/* Java binding of the signature library. The declarations below are the part of
 * the public classes that Java sees; the wrappers call the real headers. */
%module RecognitionEngine

%include "../common/ink_common.i"

%{
#include "geometry/Point.h"
#include "signature/SignatureEngine.h"
#include "signature/SignatureTypes.h"
#include "signature/TouchPoint.h"
#include "signature/Trainer.h"
#include "signature/UserModel.h"
#include "signature/UserModelReader.h"
#include "signature/UserModelStringReader.h"
#include "signature/UserModelStringWriter.h"
#include "signature/UserModelWriter.h"
#include "signature/Verifier.h"
%}

%pragma(java) jniclasscode=%{
  static {
    System.loadLibrary("inksign");
  }
%}

namespace Vek {
typedef float Float;
typedef unsigned int UInt32;

template <typename T> struct Point {
  Point();
  Point(T x, T y);
  T getX() const;
  T getY() const;
  void setX(T v);
  void setY(T v);
  static Vek::Point<T> infinitePoint();
  bool compare(const Vek::Point< Vek::Float >& other) const;
  bool isValid() const;
  bool isPointClose(const Vek::Point<T>& other, float tolerance) const;
  size_t getFarthestPointIndex(const std::vector< Vek::Point<T> >& points, size_t first, size_t last) const;
};
}

%template(PointF) Vek::Point<float>;

namespace Vek {
typedef Vek::Point<float> PointF;

class TouchPoint {
public:
  TouchPoint();
  TouchPoint(const Vek::PointF& point, double timestamp = 0, float pressure = 0);
  TouchPoint(float x, float y, double timestamp = 0, float pressure = 0);
  Vek::PointF& getPoint();
  float getX() const;
  float getY() const;
  double getTimestamp() const;
  float getPressure() const;
  float getTilt() const;
  float getOrientation() const;
  void setPoint(const Vek::PointF& point);
  void setTimestamp(double timestamp);
  void setPressure(float pressure);
  void setTilt(float tilt);
  void setOrientation(float orientation);
  void addBatch(const Vek::PointF& point, double timestamp = 0, float pressure = 0, float tilt = 0,
                float orientation = 0);
  void addHistoricalPoint(const Vek::PointF& point, double timestamp = 0, float pressure = 0, float tilt = 0,
                          float orientation = 0);
  size_t getHistorySize() const;
  Vek::PointF& getHistoricalPoint(size_t i);
  float getHistoricalX(size_t i) const;
  float getHistoricalY(size_t i) const;
  double getHistoricalTimestamp(size_t i) const;
  float getHistoricalPressure(size_t i) const;
  float getHistoricalTilt(size_t i) const;
  float getHistoricalOrientation(size_t i) const;
  void setHistoricalPoint(size_t i, const Vek::PointF& point);
  bool compare(const Vek::TouchPoint& other) const;
};
}

%template(FloatVector) std::vector< Vek::Float >;
%template(UInt32Vector) std::vector< Vek::UInt32 >;
%template(PointFVector) std::vector< Vek::Point< float > >;
%template(VectorPointFVectors) std::vector< std::vector< Vek::Point< float > > >;
%template(Stroke) std::vector< Vek::TouchPoint >;
%template(Signature) std::vector< std::vector< Vek::TouchPoint > >;

namespace Vek {
typedef std::vector< Vek::Float > FloatVector;
typedef std::vector< Vek::UInt32 > UInt32Vector;
namespace Signature {
typedef std::vector< Vek::TouchPoint > Stroke;
typedef std::vector< std::vector< Vek::TouchPoint > > Signature;

class UserModelWriter {
public:
  virtual ~UserModelWriter();
  virtual bool write(const std::vector< Vek::Float >& record) = 0;
  virtual bool write(const std::vector< Vek::UInt32 >& record) = 0;
};

class UserModelReader {
public:
  virtual ~UserModelReader();
  virtual bool read(std::vector< Vek::Float >& record) = 0;
  virtual bool read(std::vector< Vek::UInt32 >& record) = 0;
};

/* The concrete writer and reader override every record operation in C++;
 * Java reaches those through the base classes. */
%feature("notabstract") UserModelStringWriter;
%feature("notabstract") UserModelStringReader;

class UserModelStringWriter : public Vek::Signature::UserModelWriter {
public:
  UserModelStringWriter();
  ~UserModelStringWriter();
  std::string getString() const;
};

class UserModelStringReader : public Vek::Signature::UserModelReader {
public:
  UserModelStringReader(const std::string& text);
  ~UserModelStringReader();
};

class UserModel {
public:
  UserModel();
  UserModel(const Vek::Signature::UserModel& other);
  ~UserModel();
  bool isValid() const;
  size_t getSignaturesNumber() const;
  bool writeModel(Vek::Signature::UserModelWriter& writer) const;
  static Vek::Signature::UserModel readModel(Vek::Signature::UserModelReader& reader);
};

class Trainer {
public:
  static const size_t MIN_SIGNATURES_AMOUNT;
  static const size_t MAX_SIGNATURES_AMOUNT;
  static const size_t MIN_NUMBER_OF_POINTS_IN_SIGNATURE;
  static const size_t MAX_NUMBER_OF_POINTS_IN_SIGNATURE;
  Trainer();
  Trainer(const Vek::Signature::UserModel& model);
  ~Trainer();
  int addSignature(const Vek::Signature::Signature& signature);
  size_t getSignaturesNumber() const;
  Vek::Signature::UserModel trainModel();
  void setSimplicityChecking(bool checking);
  bool isSimplicityChecking() const;
  void setSimplicityLevel(int level);
  int getSimplicityLevel() const;
  void setValidateNextSignature(bool validate);
  bool getValidateNextSignature() const;
};

class Verifier {
public:
  Verifier(const Vek::Signature::UserModel& model);
  ~Verifier();
  bool isAuthentic(const Vek::Signature::Signature& signature);
  void setStrictnessLevel(int level);
  int getStrictnessLevel() const;
  void setAddExtraSignatures(bool add);
  bool isAddExtraSignatures() const;
  void setAddExtraSignaturesToFullModel(bool add);
  bool isAddExtraSignaturesToFullModel() const;
  bool isModelChanged() const;
  Vek::Signature::UserModel getModel() const;
};

class SignatureEngine {
public:
  SignatureEngine();
  ~SignatureEngine();
  void initRegister();
  bool signatureRegister(const std::vector< Vek::Signature::Stroke >& signature);
  int getRegisteredCount() const;
  std::string getModel();
  void clearModel();
  bool verify(const std::string& model, const std::vector< Vek::Signature::Stroke >& signature) const;
};

} // namespace Signature
} // namespace Vek
