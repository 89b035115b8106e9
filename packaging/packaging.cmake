# Installation: the programs in lib/kardval, the shipped pictures and models in share/kardval, a
# launcher bin/kardval that lays out the user's runtime folder on the first start and starts there,
# the manual pages, the copyright and changelog; and the Debian package built from that by cpack.
include(GNUInstallDirs)
set(KARDVAL_INSTALL_LIBDIR "${CMAKE_INSTALL_LIBDIR}/kardval")
set(KARDVAL_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/kardval")
set(KARDVAL_DOCDIR "${CMAKE_INSTALL_DATADIR}/doc/kardval")
install(TARGETS kardval kardval-makedb kardval-password kardval-calc kardval-db RUNTIME DESTINATION ${KARDVAL_INSTALL_LIBDIR})
install(FILES "${KARDVAL_RUNTIME_DIR}/Data/Схема замеров частичная.jpg" "${KARDVAL_RUNTIME_DIR}/Data/Схема замеров полная.jpg"
        DESTINATION ${KARDVAL_INSTALL_DATADIR}/Data)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/models/ DESTINATION "${KARDVAL_INSTALL_DATADIR}/3Dмодели"
        FILES_MATCHING PATTERN "*.stl")

# The manual pages and the launcher's --help, both from packaging/man/pages.txt. The pages' date is
# the build's (SOURCE_DATE_EPOCH when set, which string(TIMESTAMP) honours), so a build is reproducible.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
string(TIMESTAMP KARDVAL_BUILD_DATE "%Y-%m-%d" UTC)
set(KARDVAL_MAN_DIR "${CMAKE_BINARY_DIR}/man")
execute_process(COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/packaging/mkman.py
                        ${PROJECT_SOURCE_DIR}/packaging/man/pages.txt ${KARDVAL_MAN_DIR} ${KARDVAL_BUILD_DATE}
                RESULT_VARIABLE man_result)
if(NOT man_result EQUAL 0)
  message(FATAL_ERROR "packaging/mkman.py failed")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/packaging/man/pages.txt
                                                               ${PROJECT_SOURCE_DIR}/packaging/mkman.py)
file(READ ${KARDVAL_MAN_DIR}/kardval.help KARDVAL_HELP)
string(STRIP "${KARDVAL_HELP}" KARDVAL_HELP)
configure_file(packaging/kardval.sh.in ${CMAKE_BINARY_DIR}/kardval.sh @ONLY)
# kardval-calc prints its page's text for --help, in English or in Russian: built into it as a header,
# with the program as its usage lines name it (the tool puts the path it runs from in its place).
file(READ ${KARDVAL_MAN_DIR}/kardval-calc.help KARDVAL_CALC_HELP)
file(READ ${KARDVAL_MAN_DIR}/kardval-calc.ru.help KARDVAL_CALC_HELP_RU)
string(REGEX MATCH "^Usage: ([^ \n]+)" usage "${KARDVAL_CALC_HELP}")
set(KARDVAL_CALC_HELP_PROGRAM "${CMAKE_MATCH_1}")
if(NOT KARDVAL_CALC_HELP_PROGRAM)
  message(FATAL_ERROR "kardval-calc.help names no program in its usage")
endif()
configure_file(packaging/calchelp.h.in ${KARDVAL_MAN_DIR}/calchelp.h @ONLY)
target_include_directories(kardval-calc PRIVATE ${KARDVAL_MAN_DIR})
# kardval-db likewise (dbhelp.h).
file(READ ${KARDVAL_MAN_DIR}/kardval-db.help KARDVAL_DB_HELP)
configure_file(packaging/dbhelp.h.in ${KARDVAL_MAN_DIR}/dbhelp.h @ONLY)
target_include_directories(kardval-db PRIVATE ${KARDVAL_MAN_DIR})
install(PROGRAMS ${CMAKE_BINARY_DIR}/kardval.sh DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME kardval)
foreach(page kardval kardval-password kardval-calc kardval-db)
  # gzip -n: no name or time stamp in the compressed page.
  add_custom_command(OUTPUT ${KARDVAL_MAN_DIR}/${page}.1.gz
                     COMMAND gzip -9nc ${KARDVAL_MAN_DIR}/${page}.1 > ${KARDVAL_MAN_DIR}/${page}.1.gz
                     DEPENDS ${KARDVAL_MAN_DIR}/${page}.1)
  list(APPEND KARDVAL_MAN_PAGES ${KARDVAL_MAN_DIR}/${page}.1.gz)
endforeach()
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/changelog.Debian.gz
                   COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/packaging/changelog > ${CMAKE_BINARY_DIR}/changelog.Debian.gz
                   DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog)
add_custom_target(packaging-docs ALL DEPENDS ${KARDVAL_MAN_PAGES} ${CMAKE_BINARY_DIR}/changelog.Debian.gz)
install(FILES ${KARDVAL_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES packaging/copyright ${CMAKE_BINARY_DIR}/changelog.Debian.gz DESTINATION ${KARDVAL_DOCDIR})
install(FILES packaging/kardval.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/kardval.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# A Debian package: cpack in the build folder (its library dependencies found by dpkg-shlibdeps).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kardval)
set(CPACK_PACKAGE_VENDOR "Velmar")
set(CPACK_PACKAGE_CONTACT "Velmar <support@velmar.example>")
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "cardan shaft calculator for drive-line designers")
set(CPACK_PACKAGE_DESCRIPTION
    "A desktop engineering calculator for designers of cardan (drive) shafts:
a shaft with a universal joint at each end between an engine or gearbox
and an axle. From the installation's geometry, speed, torque, spline
friction and bearing distances it computes the joints' spatial angles and
their checks, the permissible joint angle for the shaft speed, the driven
torque, the spline force and the bearing reactions, the driven shaft's
velocity and acceleration over a turn, the tube's critical speed and the
whole drive line's excitation; it shows an animated 3D joint, keeps named
input sets in a password-protected database and writes a .docx or PDF
report. The user interface is Russian.
Настольный расчёт карданных передач для конструкторов: углы шарниров,
допустимый угол, силы и реакции опор, скорости и ускорения за оборот,
критическая частота вала, анализ карданной передачи, 3D-шарнир, отчёт.")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Stripped (and the compiler's .comment dropped) by the pre-build script below instead.
set(CPACK_STRIP_FILES OFF)
# What the program needs to start beside the libraries it links: the X11 platform plugin and one
# font. What improves it: fonts with the forms' metrics, Qt's Russian texts, the software OpenGL
# driver where no hardware one is installed.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-translations-l10n, libgl1-mesa-dri, fonts-wine, fonts-liberation2, fonts-wqy-microhei")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Reproducible: every file and folder staged for the package gets the time SOURCE_DATE_EPOCH (the
# last commit's, when unset); binaries lose their symbols and .comment.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/prebuild.cmake)
set(CPACK_KARDVAL_SOURCE_DIR ${PROJECT_SOURCE_DIR})
include(CPack)
