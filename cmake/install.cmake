# Installing the program.
include(GNUInstallDirs)
install(TARGETS tavorin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
