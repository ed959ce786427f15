tv_area(NAME EngineSerialization DIR Engine/Serialization DEPS Engine)
# GCC 12 with the sanitizers reports variants nested in variants (a primitive in a graph value) as
# maybe uninitialized; the optimiser's guess, not a fault. Public: every includer builds them.
if(TV_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(EngineSerialization PUBLIC -Wno-maybe-uninitialized)
endif()

# The reader's fuzz target needs libFuzzer, so it exists only in a clang build that asks for it:
#   cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DTV_FUZZ=ON
option(TV_FUZZ "Build the libFuzzer targets (clang only)" OFF)
if(TV_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  target_compile_options(EngineSerialization PRIVATE -fsanitize=fuzzer-no-link,address,undefined)
  add_executable(NrbfReaderFuzz ${CMAKE_CURRENT_LIST_DIR}/Fuzz/NrbfReaderFuzz.cpp)
  target_compile_options(NrbfReaderFuzz PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(NrbfReaderFuzz PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(NrbfReaderFuzz PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,EngineSerialization>")
elseif(TV_FUZZ)
  message(WARNING "TV_FUZZ needs clang; the fuzz targets are not built")
endif()
