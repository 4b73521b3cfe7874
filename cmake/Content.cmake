# The game's content folder, assembled in the build: a copy of the
# hand-written content/ and everything rendered from the vector sources in
# art/ (pictures are build outputs, never committed). The game, the tests and
# the benches read it; the target quorvex_content keeps it up to date.

set(QUORVEX_CONTENT_DIR "${CMAKE_BINARY_DIR}/content")
set(QUORVEX_ART_DIR "${CMAKE_SOURCE_DIR}/art")

find_program(QUORVEX_RSVG_CONVERT rsvg-convert REQUIRED)

# The rendering steps' targets; quorvex_content depends on all of them.
set_property(GLOBAL PROPERTY QUORVEX_CONTENT_STEPS "")

# quorvex_render_svgs(SOURCE_DIR DEST_SUBDIR)
# Renders every SVG file of SOURCE_DIR (not its subfolders) to
# <content>/DEST_SUBDIR/<name>.png at the size its width and height give.
# Each picture is rendered again only when its source changes.
function(quorvex_render_svgs source_dir dest_subdir)
  file(GLOB sources CONFIGURE_DEPENDS "${source_dir}/*.svg")
  set(outputs "")
  foreach(source IN LISTS sources)
    get_filename_component(name "${source}" NAME_WE)
    set(output "${QUORVEX_CONTENT_DIR}/${dest_subdir}/${name}.png")
    add_custom_command(
      OUTPUT "${output}"
      COMMAND "${CMAKE_COMMAND}" -E make_directory "${QUORVEX_CONTENT_DIR}/${dest_subdir}"
      COMMAND "${QUORVEX_RSVG_CONVERT}" --format=png --output "${output}" "${source}"
      DEPENDS "${source}"
      COMMENT "Rendering ${dest_subdir}/${name}.png"
      VERBATIM)
    list(APPEND outputs "${output}")
  endforeach()
  string(MAKE_C_IDENTIFIER "quorvex_render_${dest_subdir}" step)
  add_custom_target(${step} DEPENDS ${outputs})
  set_property(GLOBAL APPEND PROPERTY QUORVEX_CONTENT_STEPS ${step})
endfunction()

# quorvex_copy_art(SOURCE DEST_SUBDIR)
# Copies one file that goes with the rendered pictures (the cutting sheet of
# the interface sprites, say) to <content>/DEST_SUBDIR/, again when it changes.
function(quorvex_copy_art source dest_subdir)
  get_filename_component(name "${source}" NAME)
  set(output "${QUORVEX_CONTENT_DIR}/${dest_subdir}/${name}")
  add_custom_command(
    OUTPUT "${output}"
    COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${source}" "${output}"
    DEPENDS "${source}"
    COMMENT "Copying ${dest_subdir}/${name}"
    VERBATIM)
  string(MAKE_C_IDENTIFIER "quorvex_copy_${dest_subdir}_${name}" step)
  add_custom_target(${step} DEPENDS "${output}")
  set_property(GLOBAL APPEND PROPERTY QUORVEX_CONTENT_STEPS ${step})
endfunction()

# Call after every rendering step is declared.
function(quorvex_content_target)
  get_property(steps GLOBAL PROPERTY QUORVEX_CONTENT_STEPS)
  # The copy of content/ runs at every build; it copies only what changed.
  add_custom_target(quorvex_content ALL
    COMMAND "${CMAKE_COMMAND}" "-DSOURCE=${CMAKE_SOURCE_DIR}/content" "-DDESTINATION=${QUORVEX_CONTENT_DIR}"
            -P "${CMAKE_SOURCE_DIR}/cmake/SyncContent.cmake"
    COMMENT "Assembling the content folder"
    VERBATIM)
  if(steps)
    add_dependencies(quorvex_content ${steps})
  endif()
endfunction()
