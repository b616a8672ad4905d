# Read by ctest after the tests are listed. Once it has timed a run, ctest starts the slowest tests first; a fresh
# build has no times yet, and would start them in the order they are listed, leaving a long test or two to run alone
# at the end. These are known to be long, so they start first from the beginning.
foreach(test IN LISTS kelm-tests_TESTS)
  if(test MATCHES "^Sweep\\.Replies/")
    set_tests_properties("${test}" PROPERTIES COST 100)
  elseif(test MATCHES "^(Journey\\.|Sweep\\.|Actors\\.FiftyMapChanges)")
    set_tests_properties("${test}" PROPERTIES COST 10)
  endif()
endforeach()
