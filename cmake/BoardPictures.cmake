# A board has one source, its deck: both icons are rendered from it, and the game reads the model's outline from it.
set(board_frame ${ASSET_SOURCE}/images/Boards/icon.svg.in)
set(board_output ${ASSET_OUTPUT}/images/Boards)
file(GLOB decks CONFIGURE_DEPENDS ${ASSET_SOURCE}/images/Boards/deck*.svg)
foreach(deck IN LISTS decks)
    string(REGEX REPLACE ".*deck([0-9]+)\\.svg$" "\\1" number ${deck})
    set(framed sed "/<!-- DECK -->/r ${deck}" ${board_frame})
    set(copy ${board_output}/deck${number}.svg)
    set(small ${board_output}/icon_draw${number}.png)
    set(big ${board_output}/icon_bigDraw${number}.png)
    add_custom_command(OUTPUT ${copy} ${small} ${big}
        COMMAND cp ${deck} ${copy}
        COMMAND ${framed} | ${RSVG_CONVERT} --width 224 --output ${small}
        COMMAND ${framed} | ${RSVG_CONVERT} --width 560 --output ${big}
        DEPENDS ${deck} ${board_frame} COMMENT "Board ${number}" VERBATIM)
    list(APPEND asset_outputs ${copy} ${small} ${big})
endforeach()
