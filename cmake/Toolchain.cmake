set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release)
endif()

# Settings structs are filled by designated initialisers, and hooks name parameters that they may not need.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-unused-parameter -Wno-subobject-linkage)
# g++ 12 at -O3 sees a string's copy overflow where a short literal is assigned through a checked pointer.
add_compile_options(-Wno-stringop-overflow -Wno-restrict)
include_directories(${CMAKE_SOURCE_DIR}/src)

if(TOLVANE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_options(-Wno-maybe-uninitialized)  # the instrumentation makes g++ see ghosts
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
# Thin archives only name their objects, which saves copying them at every change.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcsT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qsT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# One precompiled header serves every library.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
add_compile_definitions(FMT_SHARED)
target_compile_definitions(precompiled PRIVATE FMT_SHARED)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <span> <stdexcept> <string>
    <string_view> <unordered_map> <variant> <vector> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <fmt/core.h>)

# Finds every source under `folder`, but for a program's main.cpp. The files are small and their headers cost more
# than they do, so the sources of each folder are compiled as one: their file-local names must differ.
function(tolvane_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT TOLVANE_UNITY)
        list(TRANSFORM sources PREPEND ${CMAKE_SOURCE_DIR}/)
        set(${result} ${sources} PARENT_SCOPE)
        return()
    endif()
    set(units)
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH unit)
        string(REGEX REPLACE "^(src|tools|tests)/" "" include ${source})
        string(APPEND text_${unit} "#include \"${include}\"\n")
        list(APPEND units ${unit})
    endforeach()
    list(REMOVE_DUPLICATES units)
    set(sources)
    foreach(unit IN LISTS units)
        string(REPLACE / . name ${unit})
        file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/units/${name}.cpp CONTENT "${text_${unit}}")
        list(APPEND sources ${CMAKE_BINARY_DIR}/units/${name}.cpp)
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(tolvane_library name folder)
    tolvane_sources(sources ${folder})
    add_library(${name} STATIC ${sources})
    target_precompile_headers(${name} REUSE_FROM precompiled)
    set_target_properties(${name} PROPERTIES OPTIMIZE_DEPENDENCIES ON)
endfunction()
