# The Windows back-end of the platform interfaces: plain C++17 against the
# Win32 API, no Qt. Included by the program's own build on Windows and by
# the cross-built tests under Wine. Paths are relative to src/platform.
set(LW_PLATFORM_WIN_SOURCES
  win/Win32ScreenReaders.cpp)
set(LW_PLATFORM_WIN_LIBS ole32 oleaut32 user32)
