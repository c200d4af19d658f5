# Cross-building for 64-bit Windows with Debian's MinGW-w64, through its posix-thread compilers
# (C++ threads on winpthreads), against the static Qt, libjpeg-turbo, GMP and GoogleTest that
# tools/windows/build-prerequisites.sh builds: the folder it prints is GEKALKA_WINDOWS_PREFIX,
# given to CMake or in the environment. Libraries, headers and packages are looked for only there
# and in MinGW-w64's own folder, Qt's code generators (moc, uic, rcc) come from the build
# machine's own Qt, and programs link the C and C++ runtimes in (they need no DLL but Windows'
# own). The tests' runner under Wine is given as CMAKE_CROSSCOMPILING_EMULATOR by
# tools/test-windows.sh, which owns the Wine prefix it runs in.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

if(NOT GEKALKA_WINDOWS_PREFIX)
    set(GEKALKA_WINDOWS_PREFIX "$ENV{GEKALKA_WINDOWS_PREFIX}")
endif()
# try_compile's little projects read this file again, without the cache but with the environment.
set(ENV{GEKALKA_WINDOWS_PREFIX} "${GEKALKA_WINDOWS_PREFIX}")
set(CMAKE_FIND_ROOT_PATH ${GEKALKA_WINDOWS_PREFIX} /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
set(ENV{PKG_CONFIG_LIBDIR} ${GEKALKA_WINDOWS_PREFIX}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
