find_package(GTest REQUIRED)

file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*.cpp)
list(FILTER test_sources EXCLUDE REGEX "/tests/fuzz/")
add_executable(glimmets-tests ${test_sources})
target_include_directories(glimmets-tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_compile_definitions(glimmets-tests PRIVATE GLIMMETS_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
target_precompile_headers(glimmets-tests PRIVATE ${CMAKE_SOURCE_DIR}/src/Precompiled.h <gtest/gtest.h>)
target_link_libraries(glimmets-tests PRIVATE
    engine game device server packer launcher driver fmt::fmt GTest::gmock GTest::gtest_main)
# As the programs do, so that the stack a fatal signal prints has names.
set_target_properties(glimmets-tests PROPERTIES ENABLE_EXPORTS ON)

# Some tests kill a real server process, or a real game.
add_dependencies(glimmets-tests glimmets-server glimmets-drive)

set(shard_count 8)
math(EXPR last_shard "${shard_count} - 1")
foreach(shard RANGE ${last_shard})
    add_test(NAME unit-${shard} COMMAND glimmets-tests --gtest_brief=1)
    set_tests_properties(unit-${shard} PROPERTIES TIMEOUT 1200
        ENVIRONMENT "GTEST_TOTAL_SHARDS=${shard_count};GTEST_SHARD_INDEX=${shard};SDL_VIDEODRIVER=offscreen")
endforeach()

# ./play --help prints the game's options from this copy until the game is built.
add_test(NAME game-help COMMAND sh -c "\"$1\" --help | diff -u \"$2\" -" sh $<TARGET_FILE:glimmets>
    ${CMAKE_SOURCE_DIR}/tools/game-help.txt)

file(GLOB play_scripts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/play/*.play)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/shots)
foreach(script ${play_scripts})
    cmake_path(GET script STEM name)
    add_test(NAME play-${name} COMMAND glimmets-drive ${script} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/shots)
    set_tests_properties(play-${name} PROPERTIES TIMEOUT 1200)
endforeach()

# Scripts that aim in the arena or on a map play once more on a wider, shorter screen, where the same aims must land.
set(scripts_at_both_sizes battle heroes-in-battle newcomer practice)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/shots/768x1024)
foreach(name ${scripts_at_both_sizes})
    add_test(NAME play-${name}-768x1024
        COMMAND glimmets-drive --size 768x1024 ${CMAKE_SOURCE_DIR}/tests/play/${name}.play
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/shots/768x1024)
    set_tests_properties(play-${name}-768x1024 PROPERTIES TIMEOUT 1200)
endforeach()

if(GLIMMETS_FUZZ)
    add_custom_target(fuzzers)
    file(GLOB fuzz_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/*Fuzzer.cpp)
    foreach(source ${fuzz_sources})
        cmake_path(GET source STEM name)
        add_executable(${name} ${source})
        target_precompile_headers(${name} REUSE_FROM precompiled)
        target_link_libraries(${name} PRIVATE engine game server fmt::fmt -fsanitize=fuzzer)
        add_dependencies(fuzzers ${name})
    endforeach()
endif()
