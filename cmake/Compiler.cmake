# The flags, the compiler cache and the precompiled headers that every target shares.

set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(KELM_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)

set(CMAKE_CXX_FLAGS_DEBUG "")
set(CMAKE_CXX_FLAGS_RELEASE "")
set(KELM_FLAGS -std=c++20 -fPIC -pthread -fwrapv -ffp-contract=off -gline-tables-only -fno-omit-frame-pointer
               -DGLM_FORCE_CTOR_INIT -DGLM_FORCE_XYZW_ONLY -DFMT_SHARED)
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  list(APPEND KELM_FLAGS -O2 -DNDEBUG)
  set(KELM_HOT_FLAGS "")
  # The tests' own code drives the optimised client and need not be optimised itself; at -O2 it was a third of the
  # build, spent mostly in the optimiser and the code generator. Its unoptimised copies of inline functions stay
  # hidden, or else the program would offer them to the shared libraries in place of the libraries' own: every text
  # that a library built went through an unoptimised std::string.
  set(KELM_QUICK_FLAGS -O0 -fvisibility-inlines-hidden)
else()
  # Code that touches every vertex and pixel is too slow to test with when it is not optimised at all.
  set(KELM_HOT_FLAGS -O1)
endif()
if(KELM_SANITIZERS)
  set(sanitize -fsanitize=${KELM_SANITIZERS} -fno-sanitize=signed-integer-overflow,vptr,function)
  list(APPEND KELM_FLAGS ${sanitize} -fno-sanitize-recover=all)
  # The sanitizers' tables of globals hold millions of addresses. A program placed at a fixed address has them
  # filled in by the linker; at any address, the loader would apply 270 MB of relocations at every start.
  add_link_options(${sanitize} -no-pie)
endif()

# No call to an out-of-line method is inlined, and each method starts with room for a jump. Inline methods are
# hidden, or else not even those of std::vector would be inlined.
if(KELM_OVERRIDE_SLOTS)
  set(KELM_SLOT_FLAGS -fsemantic-interposition -fvisibility-inlines-hidden -fpatchable-function-entry=5)
endif()

add_compile_options(${KELM_FLAGS} -fdebug-compilation-dir=. -Wall -Wextra -Werror -Wnon-virtual-dtor
                    -Wsuggest-override -Wno-overloaded-virtual -Wno-missing-field-initializers)
add_link_options(-pthread -fuse-ld=mold -Wl,--as-needed)
include_directories(${PROJECT_SOURCE_DIR}/src ${KELM_GENERATED_DIR})

# Paths are cached relative to the checkout, so that every checkout on a machine shares one cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_DEPEND=1 CCACHE_NOHASHDIR=1 CCACHE_MAXSIZE=20G
      CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# CMake's own precompiled headers carry the checkout's path, which defeats the cache. These are compiled from standard
# input and name system headers only, so they come out the same everywhere.
function(kelm_precompile name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;FLAGS")
  set(output ${PROJECT_BINARY_DIR}/${name}.pch)
  list(TRANSFORM arg_HEADERS PREPEND ${PROJECT_SOURCE_DIR}/cmake/)
  add_custom_command(
    OUTPUT ${output}
    COMMAND cat ${arg_HEADERS} | ${CMAKE_CXX_COMPILER} ${KELM_FLAGS} ${arg_FLAGS} -fpch-instantiate-templates
            -Xclang -fno-pch-timestamp -x c++-header - -o ${output}
    COMMAND md5sum < ${output} > ${output}.sum
    DEPENDS ${arg_HEADERS}
    WORKING_DIRECTORY /
    COMMENT "Precompiling the ${name} header")
  add_custom_target(pch-${name} DEPENDS ${output})
endfunction()

kelm_precompile(plain HEADERS Precompiled.h)
kelm_precompile(hot HEADERS Precompiled.h FLAGS ${KELM_HOT_FLAGS})
kelm_precompile(test HEADERS Precompiled.h PrecompiledTest.h)
if(KELM_QUICK_FLAGS)
  kelm_precompile(test-quick HEADERS Precompiled.h PrecompiledTest.h FLAGS ${KELM_QUICK_FLAGS})
endif()
