# Every library is a system package; nothing is vendored.
find_package(PkgConfig REQUIRED)
find_package(Boost 1.81 REQUIRED COMPONENTS json)
find_package(fmt REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(SQLiteCpp REQUIRED)
find_package(box2d 2.4 REQUIRED)

pkg_check_modules(engine_packages REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_image SDL2_mixer pugixml freetype2 harfbuzz icu-uc icu-i18n)
pkg_check_modules(platform_packages REQUIRED IMPORTED_TARGET sdl2 libcurl openssl)
# Their feature macros are not needed, and would not match the precompiled header's.
set_target_properties(PkgConfig::engine_packages PkgConfig::platform_packages PROPERTIES INTERFACE_COMPILE_OPTIONS "")
add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE PkgConfig::engine_packages box2d::box2d)
add_library(platform_libraries ALIAS PkgConfig::platform_packages)

add_library(common_libraries INTERFACE)
target_include_directories(common_libraries INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(common_libraries INTERFACE Boost::json fmt::fmt)
target_compile_options(common_libraries INTERFACE -pthread)
