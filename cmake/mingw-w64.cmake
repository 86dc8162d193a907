# Shared part of the MinGW-w64 toolchain files: cross-compilers named after mingw_target, programs
# of the build machine, headers and libraries of the target only, and Wine to run what is built
# (CTest runs test programs through it): wine_loader when the toolchain file names one, else wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${mingw_target}-gcc)
set(CMAKE_CXX_COMPILER ${mingw_target}-g++)
set(CMAKE_RC_COMPILER ${mingw_target}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_target})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
if(NOT DEFINED wine_loader)
  set(wine_loader wine)
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${wine_loader})
