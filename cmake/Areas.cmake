# Each area is a static library whose include root exposes only its own folder,
# so an include of a layer the area does not link fails to compile.
#
#   tv_area(NAME <target> DIR <folder below the source root> [DEPS <areas>...] [LIBS <external libs>...])
#
# Areas are linked whole so that type and start-up registrations in otherwise
# unreferenced objects survive.
function(tv_area)
  cmake_parse_arguments(A "" "NAME;DIR" "DEPS;LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/${A_DIR}/*.cpp ${CMAKE_SOURCE_DIR}/${A_DIR}/*.h)
  list(FILTER srcs EXCLUDE REGEX "/Fuzz/")
  # Sub-folders that are areas of their own are left to them.
  file(GLOB_RECURSE nested CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${A_DIR}/*/Area.cmake)
  foreach(n ${nested})
    get_filename_component(ndir ${n} DIRECTORY)
    list(FILTER srcs EXCLUDE REGEX "^${ndir}/")
  endforeach()
  add_library(${A_NAME} STATIC ${srcs})
  set_property(GLOBAL APPEND PROPERTY TV_AREAS ${A_NAME})
  set_property(GLOBAL APPEND PROPERTY TV_AREA_DEPS ${A_DEPS})
  set(inc ${CMAKE_BINARY_DIR}/inc/${A_NAME})
  get_filename_component(parent ${inc}/${A_DIR} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT EXISTS ${inc}/${A_DIR})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${A_DIR} ${inc}/${A_DIR} SYMBOLIC)
  endif()
  target_include_directories(${A_NAME} PUBLIC ${inc})
  foreach(dep ${A_DEPS})
    target_link_libraries(${A_NAME} PUBLIC "$<LINK_LIBRARY:WHOLE_ARCHIVE,${dep}>")
  endforeach()
  if(A_LIBS)
    target_link_libraries(${A_NAME} PUBLIC ${A_LIBS})
  endif()
endfunction()

# One GoogleTest executable per area, from the mirrored folder under Tests/.
#   tv_tests(NAME <exe> DIR <folder below Tests/> DEPS <areas>...)
function(tv_tests)
  cmake_parse_arguments(T "" "NAME;DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/Tests/${T_DIR}/*.cpp ${CMAKE_SOURCE_DIR}/Tests/${T_DIR}/*.h)
  file(GLOB_RECURSE nested CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Tests/${T_DIR}/*/Tests.cmake)
  foreach(n ${nested})
    get_filename_component(ndir ${n} DIRECTORY)
    list(FILTER srcs EXCLUDE REGEX "^${ndir}/")
  endforeach()
  list(FILTER srcs EXCLUDE REGEX "/Fuzz/")
  if(NOT srcs)
    return()
  endif()
  add_executable(${T_NAME} ${srcs})
  foreach(dep ${T_DEPS})
    target_link_libraries(${T_NAME} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${dep}>")
  endforeach()
  target_link_libraries(${T_NAME} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${T_NAME} PRIVATE ${CMAKE_SOURCE_DIR}/Tests)
  target_compile_definitions(${T_NAME} PRIVATE TV_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/Tests/Data"
                                               TV_CONTENT_DIR="${CMAKE_SOURCE_DIR}/Content")
  gtest_discover_tests(${T_NAME} DISCOVERY_MODE PRE_TEST)
endfunction()

# A benchmark executable from the given sources.
function(tv_bench)
  cmake_parse_arguments(B "" "NAME" "SOURCES;DEPS;LIBS" ${ARGN})
  add_executable(${B_NAME} ${B_SOURCES})
  foreach(dep ${B_DEPS})
    target_link_libraries(${B_NAME} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${dep}>")
  endforeach()
  target_link_libraries(${B_NAME} PRIVATE benchmark::benchmark ${B_LIBS})
endfunction()

# Every area describes itself in an Area.cmake beside its sources; tests and benchmarks in
# Tests.cmake and Bench.cmake files under Tests/ and Bench/. Nobody edits a shared list.
macro(tv_include_all root name)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${root}/${name})
  list(SORT found)
  foreach(f ${found})
    include(${f})
  endforeach()
endmacro()
