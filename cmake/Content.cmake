# The game's content folder, assembled in the build: a copy of the
# hand-written content/ and everything rendered from the vector sources in
# art/ (pictures are build outputs, never committed). The game, the tests and
# the benches read it; the target quorvex_content keeps it up to date.

set(QUORVEX_CONTENT_DIR "${CMAKE_BINARY_DIR}/content")
set(QUORVEX_ART_DIR "${CMAKE_SOURCE_DIR}/art")

find_program(QUORVEX_RSVG_CONVERT rsvg-convert REQUIRED)
# The content pipeline runs on Debian's Python (standard library, Pillow,
# NumPy, SciPy), not on a Python that happens to come first on PATH.
find_program(QUORVEX_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(QUORVEX_PYTHON python3 REQUIRED)
find_program(QUORVEX_NPM npm REQUIRED)
find_program(QUORVEX_SOX sox REQUIRED)
set(QUORVEX_PIPELINE_DIR "${CMAKE_SOURCE_DIR}/tools/content")
set(QUORVEX_ART_PACKAGES_DIR "${CMAKE_BINARY_DIR}/art-packages")
set(QUORVEX_ART_PACKAGES_STAMP "${QUORVEX_ART_PACKAGES_DIR}/fetched.stamp")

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

# The art packages that topics import shapes from, fetched with npm at their
# pinned versions into the build folder (tools/content/art-packages.json).
function(quorvex_fetch_art_packages)
  add_custom_command(
    OUTPUT "${QUORVEX_ART_PACKAGES_STAMP}"
    COMMAND "${QUORVEX_PYTHON}" "${QUORVEX_PIPELINE_DIR}/fetch_packages.py"
            "${QUORVEX_PIPELINE_DIR}/art-packages.json" "${QUORVEX_ART_PACKAGES_DIR}"
    DEPENDS "${QUORVEX_PIPELINE_DIR}/art-packages.json" "${QUORVEX_PIPELINE_DIR}/fetch_packages.py"
    COMMENT "Fetching the art packages"
    VERBATIM)
  add_custom_target(quorvex_art_packages DEPENDS "${QUORVEX_ART_PACKAGES_STAMP}")
endfunction()

# quorvex_build_topics(TOPICS_DIR)
# One step per topic folder of TOPICS_DIR that holds a topic.svg: the content
# pipeline writes its pictures, keys, overlays and data files into the content
# folder. A topic is built again only when its drawing, its names, the
# pipeline or the art packages change.
function(quorvex_build_topics topics_dir)
  file(GLOB drawings CONFIGURE_DEPENDS "${topics_dir}/*/topic.svg")
  # A drawing whose names are still to come builds (and reports them missing) once they exist.
  file(GLOB name_files CONFIGURE_DEPENDS "${topics_dir}/*/names.json")
  file(GLOB pipeline CONFIGURE_DEPENDS "${QUORVEX_PIPELINE_DIR}/build_topic.py" "${QUORVEX_PIPELINE_DIR}/quorvex_art/*.py")
  set(stamps "")
  foreach(drawing IN LISTS drawings)
    get_filename_component(folder "${drawing}" DIRECTORY)
    get_filename_component(name "${folder}" NAME)
    set(stamp "${CMAKE_BINARY_DIR}/content-stamps/${name}.stamp")
    set(inputs "${drawing}")
    if("${folder}/names.json" IN_LIST name_files)
      list(APPEND inputs "${folder}/names.json")
    endif()
    add_custom_command(
      OUTPUT "${stamp}"
      COMMAND "${QUORVEX_PYTHON}" "${QUORVEX_PIPELINE_DIR}/build_topic.py" "${folder}"
              --out "${QUORVEX_CONTENT_DIR}" --packages "${QUORVEX_ART_PACKAGES_DIR}/node_modules" --stamp "${stamp}"
      DEPENDS ${inputs} ${pipeline} "${QUORVEX_ART_PACKAGES_STAMP}"
      COMMENT "Building topic ${name}"
      VERBATIM)
    list(APPEND stamps "${stamp}")
  endforeach()
  add_custom_target(quorvex_topics DEPENDS ${stamps})
  add_dependencies(quorvex_topics quorvex_art_packages)
  set_property(GLOBAL APPEND PROPERTY QUORVEX_CONTENT_STEPS quorvex_topics)
endfunction()

# The nine sound effects, synthesised by tools/content/make_sounds.sh.
function(quorvex_make_sounds)
  set(names found not_found wrong button_click button_click2 window_show window_hide gameover zero_stars)
  set(outputs "")
  foreach(name IN LISTS names)
    list(APPEND outputs "${QUORVEX_CONTENT_DIR}/sounds/${name}.wav")
  endforeach()
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND "${QUORVEX_PIPELINE_DIR}/make_sounds.sh" "${QUORVEX_CONTENT_DIR}/sounds"
    DEPENDS "${QUORVEX_PIPELINE_DIR}/make_sounds.sh"
    COMMENT "Synthesising the sound effects"
    VERBATIM)
  add_custom_target(quorvex_sounds DEPENDS ${outputs})
  set_property(GLOBAL APPEND PROPERTY QUORVEX_CONTENT_STEPS quorvex_sounds)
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
