# The end of a check script: fails with one line per fault, or says what held.
function(report_faults faults held)
  if(faults)
    list(JOIN faults "\n" report)
    message(FATAL_ERROR "${report}")
  endif()
  message(STATUS "${held}")
endfunction()
