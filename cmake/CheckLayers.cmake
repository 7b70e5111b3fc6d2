# Fails where a layer includes one above it, or a library's header leaves the engine. Run with -DSOURCE=<src> -P.
set(libraries "<(SDL|GLES|bt|Bullet|LinearMath|box2d|sqlite3|spdlog|ft2build|freetype)")
# Test frameworks stay out of every layer: nothing in the game exists for a test's sake.
set(testing "|<(gtest|gmock|benchmark)/")
set(forbidden_engine "\"(device|game|content|app)/${testing}")
set(forbidden_device "\"(game|content|app)/|${libraries}${testing}")
set(forbidden_game "\"(content|app|device/desktop)/|${libraries}${testing}")
set(forbidden_content "\"(app|device/desktop)/|${libraries}${testing}")
set(forbidden_app "${libraries}${testing}")

foreach(layer engine device game content app)
    file(GLOB_RECURSE files ${SOURCE}/${layer}/*.h ${SOURCE}/${layer}/*.cpp)
    foreach(file IN LISTS files)
        file(STRINGS ${file} breaches REGEX "^#include (${forbidden_${layer}})")
        if(breaches)
            message(SEND_ERROR "${file} reaches outside its layer: ${breaches}")
        endif()
    endforeach()
endforeach()
