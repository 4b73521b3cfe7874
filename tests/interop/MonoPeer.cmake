# quorvex_mono_peer(TARGET <name> OUTPUT_VARIABLE <var>)
# Builds the reference peer (peer/Peer.cs) with mcs into an assembly named
# "Assembly-CSharp" in the current binary folder. Sets <var> to its path, or
# leaves it empty when mcs or mono is missing.
function(quorvex_mono_peer)
  cmake_parse_arguments(ARG "" "TARGET;OUTPUT_VARIABLE" "" ${ARGN})
  find_program(QUORVEX_MCS mcs)
  find_program(QUORVEX_MONO mono)
  if(NOT QUORVEX_MCS OR NOT QUORVEX_MONO)
    set(${ARG_OUTPUT_VARIABLE} "" PARENT_SCOPE)
    return()
  endif()
  set(source "${CMAKE_SOURCE_DIR}/tests/interop/peer/Peer.cs")
  set(assembly "${CMAKE_CURRENT_BINARY_DIR}/Assembly-CSharp.exe")
  add_custom_command(OUTPUT "${assembly}"
    COMMAND "${QUORVEX_MCS}" -nologo -optimize+ "-out:${assembly}" "${source}"
    DEPENDS "${source}"
    COMMENT "Building the reference peer with mcs"
    VERBATIM)
  add_custom_target(${ARG_TARGET} ALL DEPENDS "${assembly}")
  set(${ARG_OUTPUT_VARIABLE} "${assembly}" PARENT_SCOPE)
endfunction()
