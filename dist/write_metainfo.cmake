# Writes the AppStream metainfo: cmake -DSOURCE=kronobal.metainfo.xml.in -DOUTPUT=...
#   -DID=... -DVERSION=... [-DHOMEPAGE=URL] [-DSCREENSHOT=URL] -P write_metainfo.cmake
# A software centre takes only web addresses, so the homepage and the screenshot (the one
# in docs/, as published with the sources) are there only when they were given.
cmake_minimum_required(VERSION 3.25)
set(WEB "")
if(HOMEPAGE)
  string(APPEND WEB "  <url type=\"homepage\">${HOMEPAGE}</url>\n")
endif()
if(SCREENSHOT)
  string(APPEND WEB "  <screenshots>\n    <screenshot type=\"default\">\n"
    "      <caption>The first turn: the landing place, its objects and exits, the menu line</caption>\n"
    "      <caption xml:lang=\"cs\">První tah: místo přistání, jeho věci a východy, řádek nabídky</caption>\n"
    "      <image>${SCREENSHOT}</image>\n    </screenshot>\n  </screenshots>\n")
endif()
configure_file(${SOURCE} ${OUTPUT} @ONLY)
