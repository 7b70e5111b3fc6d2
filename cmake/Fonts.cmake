# Links the installed fonts into assets/fonts, under the names by which the game opens them.
function(tolvane_font name file package)
    find_file(FONT_${name} ${file} PATHS /usr/share/fonts /usr/local/share/fonts
        PATH_SUFFIXES truetype/quicksand opentype/noto NO_DEFAULT_PATH)
    if(NOT FONT_${name})
        message(FATAL_ERROR "The font ${file} is missing; it comes with the package ${package}.")
    endif()
    file(MAKE_DIRECTORY ${ASSET_OUTPUT}/fonts)
    file(CREATE_LINK ${FONT_${name}} ${ASSET_OUTPUT}/fonts/${file} SYMBOLIC COPY_ON_ERROR)
endfunction()

tolvane_font(LATIN Quicksand-Bold.ttf fonts-quicksand)
tolvane_font(CJK NotoSansCJK-Bold.ttc fonts-noto-cjk)
