# cmake -DROOT=<source tree> -DFOLDERS=Classes,host -DHEADERS=A.h,B.h -DOWNERS_A.h=path,path ... -P check-include-owners.cmake
# A header with owners is included by them alone among the sources of FOLDERS (tests and benchmarks, which are
# not scanned, may include it too).
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/report.cmake)
string(REPLACE "," ";" folders "${FOLDERS}")
string(REPLACE "," ";" headers "${HEADERS}")
set(faults "")
foreach(header ${headers})
  string(REPLACE "," ";" owners "${OWNERS_${header}}")
  string(REGEX REPLACE "([][+.*?^$()|\\\\])" "\\\\\\1" pattern "${header}")
  foreach(folder ${folders})
    file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
    foreach(file ${files})
      file(STRINGS ${ROOT}/${file} hits REGEX "^[ \t]*#[ \t]*include[ \t]*\"${pattern}\"")
      if(hits AND NOT file IN_LIST owners)
        list(JOIN owners ", " who)
        list(APPEND faults "${file} includes ${header}, which only ${who} may include")
      endif()
    endforeach()
  endforeach()
endforeach()
report_faults("headers included past their owners" "${faults}"
              "include owners: every owned header included by its owners alone")
