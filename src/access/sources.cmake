# The screen reader front end and its drivers: plain C++17, so they build
# into the Windows tests without Qt too. Paths are relative to src/access.
set(LW_SCREEN_READER_SOURCES
  ScreenReaderDriver.cpp
  ScreenReaderDriverJAWS.cpp
  ScreenReaderDriverNVDA.cpp
  TolkSRD.cpp)
