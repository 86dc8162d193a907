# Cross-builds 64-bit Windows programs: cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(mingw_target x86_64-w64-mingw32)
# Debian's wine starts every program through Wine's 32-bit loader once that is installed, and the
# 32-bit loader hands a 64-bit program to start.exe, which starts it again through the shell
# ("ShellExecuteEx failed" when that goes wrong, with the program never run); Wine's 64-bit loader
# runs it directly, as its own process.
if(EXISTS /usr/lib/wine/wine64)
  set(wine_loader /usr/lib/wine/wine64)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
