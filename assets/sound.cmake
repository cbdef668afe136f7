# SPDX-License-Identifier: MIT
# Sound effects (Sfx/*.wav) and music (Bgm/*.mp3), synthesised by tools/sfxgen from the sources in
# assets/sound/: one .sfx file per effect, the drum kit in sound/drums/, one .score per tune. Each
# output depends only on its own sources (and the tool), so editing one regenerates only that one.
find_program(YARVEL_LAME lame REQUIRED)
set(sound_src ${CMAKE_CURRENT_SOURCE_DIR}/sound)
set(sfx_out ${YARVEL_ASSET_OUT}/Sfx)
set(bgm_out ${YARVEL_ASSET_OUT}/Bgm)
set(tune_wavs ${CMAKE_CURRENT_BINARY_DIR}/tunes)

foreach(effect attack1 attack2 attack3 coin cubeopen dead tap info notice arf)
    add_custom_command(
        OUTPUT ${sfx_out}/${effect}.wav
        COMMAND ${CMAKE_COMMAND} -E make_directory ${sfx_out}
        COMMAND sfxgen effect ${sound_src}/effects/${effect}.sfx ${sfx_out}/${effect}.wav
        DEPENDS sfxgen ${sound_src}/effects/${effect}.sfx
        COMMENT "Synthesising Sfx/${effect}.wav"
        VERBATIM)
    list(APPEND YARVEL_ASSET_FILES ${sfx_out}/${effect}.wav)
endforeach()

# Track A is the main theme, track B the one that comes round now and then.
file(GLOB drum_sounds CONFIGURE_DEPENDS ${sound_src}/drums/*.sfx)
foreach(entry "audiostock_68002|sunny_fields" "audiostock_75828|picnic_stroll")
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 track)
    list(GET entry 1 score)
    add_custom_command(
        OUTPUT ${tune_wavs}/${track}.wav
        COMMAND ${CMAKE_COMMAND} -E make_directory ${tune_wavs}
        COMMAND sfxgen tune ${sound_src}/${score}.score ${sound_src}/drums ${tune_wavs}/${track}.wav
        DEPENDS sfxgen ${sound_src}/${score}.score ${drum_sounds}
        COMMENT "Playing ${score}.score into ${track}.wav"
        VERBATIM)
    # Constant bit rate keeps the length exact for players that count frames.
    add_custom_command(
        OUTPUT ${bgm_out}/${track}.mp3
        COMMAND ${CMAKE_COMMAND} -E make_directory ${bgm_out}
        COMMAND ${YARVEL_LAME} --quiet --cbr -b 160 -q 2 ${tune_wavs}/${track}.wav ${bgm_out}/${track}.mp3.part
        COMMAND ${CMAKE_COMMAND} -E rename ${bgm_out}/${track}.mp3.part ${bgm_out}/${track}.mp3
        DEPENDS ${tune_wavs}/${track}.wav
        COMMENT "Encoding Bgm/${track}.mp3"
        VERBATIM)
    list(APPEND YARVEL_ASSET_FILES ${bgm_out}/${track}.mp3)
endforeach()
