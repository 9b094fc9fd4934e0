# Packs content/ beside the programs, again whenever a source or the packer changes.
file(GLOB_RECURSE content_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)

# Changes when a source is removed, which no time stamp would show.
set(content_list ${CMAKE_BINARY_DIR}/content.list)
file(CONFIGURE OUTPUT ${content_list} CONTENT "${content_sources}")

set(content_stamp ${CMAKE_BINARY_DIR}/content.stamp)
add_custom_command(OUTPUT ${content_stamp}
    COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen $<TARGET_FILE:glimmets-pack>
        ${CMAKE_SOURCE_DIR}/content ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/content --cache ${CMAKE_BINARY_DIR}/pack-cache
    COMMAND ${CMAKE_COMMAND} -E touch ${content_stamp}
    DEPENDS glimmets-pack ${content_list} ${content_sources}
    COMMENT "Packing the content"
    VERBATIM)
add_custom_target(content ALL DEPENDS ${content_stamp})
