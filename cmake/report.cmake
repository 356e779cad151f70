# The checks' one way to end: every fault on a line of its own and a failure, or the summary.
function(report_faults title faults summary)
  if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "${title}:\n  ${text}")
  endif()
  message(STATUS "${summary}")
endfunction()
