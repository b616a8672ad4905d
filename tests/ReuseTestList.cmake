# Read by ctest around the listing of the tests. A rebuilt test program is asked for its tests again, which takes
# a moment, but turning that list into ctest's form takes most of a second, and a rebuild seldom adds or removes a
# test. So when the program lists just what it listed when ctest's form was last made, that form is kept.
#
# Set by the build: `stage` (before or after the listing), `program`, `include_file` (the listing's own script, which
# remakes `tests_file` when the program is newer) and `tests_file`.
set(listed "${tests_file}.listed")

# What the program lists, less the bytes that it prints of a parameter that has no printer: they hold addresses,
# which change from run to run.
function(list_tests into)
  execute_process(COMMAND "${program}" --gtest_list_tests OUTPUT_VARIABLE listing RESULT_VARIABLE failed
                  TIMEOUT 60)
  if(failed)
    set(listing "")
  endif()
  string(REGEX REPLACE "[0-9]+-byte object <[0-9A-F -]*>" "an object" listing "${listing}")
  set(${into} "${listing}" PARENT_SCOPE)
endfunction()

if(stage STREQUAL "before")
  if(NOT EXISTS "${program}" OR NOT EXISTS "${tests_file}" OR NOT EXISTS "${listed}")
    return()
  endif()
  # Up to date already, or made with settings that have changed since: either way not ours to judge.
  if("${tests_file}" IS_NEWER_THAN "${program}" OR NOT "${tests_file}" IS_NEWER_THAN "${include_file}")
    return()
  endif()
  list_tests(listing)
  file(READ "${listed}" last_listing)
  if(NOT listing STREQUAL "" AND listing STREQUAL last_listing)
    file(TOUCH "${tests_file}")
    file(TOUCH "${listed}")
  endif()
elseif(NOT EXISTS "${listed}" OR NOT "${listed}" IS_NEWER_THAN "${tests_file}")
  # ctest's form was made afresh from this program's list.
  list_tests(listing)
  file(WRITE "${listed}" "${listing}")
endif()
