# Renders the text sources under assets/sound into the build tree (target `sounds`).
#   music/*.abc      scores  -> .ogg
#   ambience/*.sox   recipes -> .ogg
#   effects/*.sox    recipes -> .wav
#   effects/*.abc    jingles -> .wav

foreach(tool abc2midi mftext fluidsynth sox oggenc)
    find_program(SOUND_TOOL_${tool} ${tool} REQUIRED)
endforeach()
find_file(SOUND_FONT TimGM6mb.sf2 PATH_SUFFIXES share/sounds/sf2 share/soundfonts REQUIRED)

set(sound_root ${PROJECT_SOURCE_DIR}/assets/sound)
set(sound_scripts ${PROJECT_SOURCE_DIR}/tools/sound)
file(GLOB_RECURSE sound_sources CONFIGURE_DEPENDS RELATIVE ${sound_root} ${sound_root}/*.abc ${sound_root}/*.sox)

set(sound_outputs)
foreach(source ${sound_sources})
    cmake_path(GET source PARENT_PATH folder)
    cmake_path(GET source STEM name)

    set(output ${CMAKE_BINARY_DIR}/assets/sound/${folder}/${name}.ogg)
    if(folder STREQUAL effects)
        cmake_path(REPLACE_EXTENSION output wav)
    endif()

    if(source MATCHES "\\.abc$")
        set(script ${sound_scripts}/render-score.sh)
        set(script_arguments ${SOUND_FONT})
    else()
        set(script ${sound_scripts}/render-recipe.sh)
        set(script_arguments)
    endif()

    add_custom_command(
        OUTPUT ${output}
        COMMAND bash ${script} ${sound_root}/${source} ${output} ${script_arguments}
        DEPENDS ${sound_root}/${source} ${script} ${sound_scripts}/mastering.sh
        COMMENT "Rendering ${folder}/${name}"
        VERBATIM)
    list(APPEND sound_outputs ${output})
endforeach()

add_custom_target(sounds ALL DEPENDS ${sound_outputs})
