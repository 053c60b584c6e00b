find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image glesv2 bullet freetype2 fontconfig openal sndfile imgui stb libcurl yaml-cpp)
pkg_check_modules(Crypto REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(FriBidi REQUIRED IMPORTED_TARGET fribidi)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(SoundFile REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(SQLite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(Yaml REQUIRED IMPORTED_TARGET yaml-cpp)
