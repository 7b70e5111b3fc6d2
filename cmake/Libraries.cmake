find_package(PkgConfig REQUIRED)
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer glesv2 freetype2 sqlite3)
# Their feature macros are not needed, and would keep the precompiled header from being used.
set_target_properties(PkgConfig::PLATFORM PROPERTIES INTERFACE_COMPILE_OPTIONS "")
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)  # its own CMake config is broken
find_package(box2d REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
