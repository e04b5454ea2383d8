# Fails when a file of a lower library in SOURCE_DIR includes a header of a library above it: what a lower
# library needs of a higher one reaches it through a seam set at start-up, never through an include.
# Each rule is "folder=allowed prefix,allowed prefix,...", the folder's own prefix included; "*.gen.h" allows
# the generated table headers, which are included by their bare names.
set(rules
  "engine=engine/"
  "foundation=engine/,foundation/"
  "data/tables/format=engine/,foundation/,data/tables/format/"
  "tools/tablegen=engine/,foundation/,data/tables/format/,tools/tablegen/"
  "tools/assetgen=engine/,foundation/,tools/assetgen/"
  "tools/resindex=engine/,foundation/,tools/resindex/"
  "tools/packtool=engine/,foundation/,tools/packtool/"
  "tools/assettool=engine/,foundation/,tools/assettool/"
  # The SDK bridges, analytics below the player data, the ad facade above it.
  "services/sdk=engine/,foundation/,services/sdk/"
  "services/analytics=engine/,foundation/,services/sdk/,services/analytics/"
  "data=engine/,foundation/,services/sdk/,services/analytics/,data/"
  "services/ads=engine/,foundation/,services/sdk/,services/analytics/,data/,services/ads/"
  # Inside the game library: the battle stands on the player data and analytics, below the screens.
  "battle=engine/,foundation/,data/,services/analytics/,battle/")

set(faults)
foreach(rule IN LISTS rules)
  string(REPLACE "=" ";" parts "${rule}")
  list(GET parts 0 folder)
  list(GET parts 1 allowed)
  string(REPLACE "," ";" allowed "${allowed}")
  file(GLOB_RECURSE files ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*" "\\1" header "${line}")
      # The generated table headers come from the tables library, beneath every game folder.
      string(REGEX MATCH "^[^/]*\\.gen\\.h$" fits "${header}")
      foreach(prefix IN LISTS allowed)
        string(FIND "${header}" "${prefix}" at)
        if(at EQUAL 0)
          set(fits TRUE)
        endif()
      endforeach()
      if(NOT fits)
        file(RELATIVE_PATH where ${SOURCE_DIR} ${file})
        list(APPEND faults "${where} includes \"${header}\", above its library")
      endif()
    endforeach()
  endforeach()
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/ReportFaults.cmake)
report_faults("${faults}" "every include of the lower libraries points down")
