# One test executable per test folder, registered as one ctest entry. It sees the
# headers of the layers it links and nothing else, like the code it tests.
function(ink_add_test_folder name dir)
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp")
  if(NOT _sources)
    return()
  endif()
  add_executable(${name} ${_sources})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gmock GTest::gtest GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
endfunction()

# ink_layer_include_root(target folder...)
# Gives the target an include root under the build tree that holds links to the named
# source folders only (paths relative to src/, as the code includes them).
function(ink_layer_include_root target)
  set(_root ${CMAKE_BINARY_DIR}/layers/${target})
  foreach(_folder ${ARGN})
    get_filename_component(_parent ${_root}/${_folder} DIRECTORY)
    file(MAKE_DIRECTORY ${_parent})
    if(NOT EXISTS ${_root}/${_folder})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${_folder} ${_root}/${_folder} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} PUBLIC ${_root})
endfunction()

# ink_add_layer(target FOLDERS folder... [DEPENDS target...])
# One static library of the shape library's layers: the sources of its folders, their
# headers visible to it and to whoever links it, and the layers below it linked publicly.
# Nothing is made for folders without sources yet.
function(ink_add_layer target)
  cmake_parse_arguments(L "" "" "FOLDERS;DEPENDS" ${ARGN})
  set(_sources)
  foreach(_folder ${L_FOLDERS})
    file(GLOB_RECURSE _found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${_folder}/*.cpp)
    list(APPEND _sources ${_found})
  endforeach()
  if(NOT _sources)
    return()
  endif()
  add_library(${target} STATIC ${_sources})
  ink_layer_include_root(${target} ${L_FOLDERS})
  target_link_libraries(${target} PUBLIC ${L_DEPENDS})
endfunction()
