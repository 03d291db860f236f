# Writes the changelog compressed, its trailer naming whoever makes the package (its
# Maintainer field), without a time stamp in the gzip header so that every build is the
# same. Run as cmake -DSOURCE=changelog.in -DMAINTAINER=... -DOUTPUT=changelog.gz -P, at
# build time for an install and again by cpack for the package it makes.
cmake_minimum_required(VERSION 3.25)
if(CPACK_TEMPORARY_INSTALL_DIRECTORY)
  set(SOURCE ${CPACK_KRONOBAL_CHANGELOG})
  set(MAINTAINER ${CPACK_DEBIAN_PACKAGE_MAINTAINER})
  set(OUTPUT ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/share/doc/kronobal/changelog.gz)
endif()
file(READ ${SOURCE} text)
string(CONFIGURE "${text}" text @ONLY)
file(WRITE ${OUTPUT}.plain "${text}")
execute_process(COMMAND gzip -9nf ${OUTPUT}.plain COMMAND_ERROR_IS_FATAL ANY)
file(RENAME ${OUTPUT}.plain.gz ${OUTPUT})
