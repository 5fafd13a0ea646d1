# The real devices of the emulated PC: the speaker's sound (square waves,
# WAV files, the sound card), the printers (file and CUPS), and the manual
# pages.
add_executable(device_tests
  devices/diagnostics_log_test.cpp
  devices/printer_test.cpp
  devices/sound_sink_test.cpp
  devices/square_wave_test.cpp
  devices/wav_reader.cpp
  devices/wav_test.cpp
)
# The sound card tests point ALSA at configurations of their own.
find_package(PkgConfig REQUIRED)
pkg_check_modules(ALSA REQUIRED IMPORTED_TARGET alsa)
target_link_libraries(device_tests PRIVATE kestrave_platform_real PkgConfig::ALSA GTest::gtest_main)
kestrave_gtest_tests(device_tests TIMEOUT 60)

# Lists the notes of a WAV file, for the terminal test of the speaker.
add_executable(wav_notes devices/wav_notes.cpp devices/wav_reader.cpp)
target_link_libraries(wav_notes PRIVATE kestrave_warnings)

# The manual pages format without a single warning.
find_program(GROFF groff)
foreach(page kvtrain.1 kvrept.1 kvdisk.1)
  add_test(NAME man_page.${page}
    COMMAND ${CMAKE_COMMAND} -DGROFF=${GROFF} -DPAGE=${PROJECT_SOURCE_DIR}/man/${page}
            -P ${CMAKE_CURRENT_SOURCE_DIR}/devices/check_man_page.cmake)
  set_tests_properties(man_page.${page} PROPERTIES TIMEOUT 60)
endforeach()

# In a real terminal: the trainer's date tune written to a WAV file.
if(TARGET kvtrain)
  add_test(NAME terminal_wav_pitch
    COMMAND sh ${PROJECT_SOURCE_DIR}/tests/terminal/wav_pitch_test.sh $<TARGET_FILE:kvtrain> $<TARGET_FILE:wav_notes>
            ${PROJECT_BINARY_DIR}/share/kestrave/disk-a)
  set_tests_properties(terminal_wav_pitch PROPERTIES LABELS terminal TIMEOUT 120)
endif()
