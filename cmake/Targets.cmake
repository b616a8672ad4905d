# How the project's libraries and programs are declared.

# Every build checks the layers and the house's rules beside the compiling, and only the programs' links wait for it.
# Its mark is made once and not touched again, so a check that passes leaves the programs as they are.
set(KELM_LAYERS_CHECKED ${PROJECT_BINARY_DIR}/layers-checked)
add_custom_target(
  check-layers
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-layers
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-rules
  COMMAND sh -c "test -e ${KELM_LAYERS_CHECKED} || touch ${KELM_LAYERS_CHECKED}"
  BYPRODUCTS ${KELM_LAYERS_CHECKED}
  COMMENT "Checking the layers"
  VERBATIM)

# Every .cpp file below the given folders. New files are found at the next build.
function(kelm_find_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(kelm_use_precompiled target name)
  set(header ${PROJECT_BINARY_DIR}/${name}.pch)
  get_target_property(sources ${target} SOURCES)
  set_property(SOURCE ${sources} APPEND PROPERTY OBJECT_DEPENDS ${header})
  target_compile_options(${target} PRIVATE "SHELL:-include-pch ${header}")
  add_dependencies(${target} pch-${name})
endfunction()

# kelm_library(<name> [HOT | SLOTS | TEST] FOLDERS <folders> [SOURCES <generated files>] [USES <libraries>]
#              [DEPS <system libraries>])
#
# Makes kelm::<name>. Its objects are linked whole, so that whatever registers itself is there.
#   HOT    optimised even in the dev preset
#   SLOTS  game code, whose methods scripts can replace
#   TEST   uses GoogleTest
function(kelm_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "HOT;SLOTS;TEST" "" "FOLDERS;SOURCES;USES;DEPS")
  list(TRANSFORM arg_USES PREPEND kelm::)
  list(TRANSFORM arg_DEPS PREPEND deps::)
  add_library(${name}-linked INTERFACE)
  add_library(kelm::${name} ALIAS ${name}-linked)

  kelm_find_sources(sources ${arg_FOLDERS})
  if(NOT sources AND NOT arg_SOURCES)
    target_link_libraries(${name}-linked INTERFACE ${arg_USES})
    return()
  endif()

  add_library(${name} OBJECT ${sources} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_USES} ${arg_DEPS})
  target_link_libraries(${name}-linked INTERFACE ${name} $<TARGET_OBJECTS:${name}> ${arg_USES})
  set_property(GLOBAL APPEND PROPERTY KELM_LIBRARIES ${name})
  if(NOT CMAKE_CURRENT_SOURCE_DIR MATCHES "^${PROJECT_SOURCE_DIR}/src")
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  endif()

  if(arg_HOT)
    target_compile_options(${name} PRIVATE ${KELM_HOT_FLAGS})
    kelm_use_precompiled(${name} hot)
  elseif(arg_TEST)
    kelm_use_precompiled(${name} test)
  else()
    kelm_use_precompiled(${name} plain)
  endif()
  if(arg_SLOTS)
    target_compile_options(${name} PRIVATE ${KELM_SLOT_FLAGS})
  endif()
endfunction()

# kelm_program(<name> [TEST [QUICK]] [FOLDERS <folders>] [SOURCES <files>] [USES <libraries>] [DEPS <system libraries>])
#   QUICK  its own sources are compiled with KELM_QUICK_FLAGS, which the release preset sets; what it links is not
function(kelm_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "TEST;QUICK" "" "FOLDERS;SOURCES;USES;DEPS")
  list(TRANSFORM arg_USES PREPEND kelm::)
  list(TRANSFORM arg_DEPS PREPEND deps::)
  if(arg_FOLDERS)
    kelm_find_sources(sources ${arg_FOLDERS})
  endif()
  add_executable(${name} ${sources} ${arg_SOURCES})
  if(arg_USES)
    # Not the generators, which use no library: the code waits for them.
    set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${KELM_LAYERS_CHECKED})
  endif()
  target_link_libraries(${name} PRIVATE ${arg_USES} ${arg_DEPS} deps::fmt)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  if(arg_TEST AND arg_QUICK AND KELM_QUICK_FLAGS)
    target_compile_options(${name} PRIVATE ${KELM_QUICK_FLAGS})
    kelm_use_precompiled(${name} test-quick)
  elseif(arg_TEST)
    kelm_use_precompiled(${name} test)
  else()
    kelm_use_precompiled(${name} plain)
  endif()
endfunction()
