find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
include(GoogleTest)

# What tests and tools share: the fixtures, the test back end and the scripted player's driver.
# They include it as "support/..." and "play/...".
file(GLOB_RECURSE support_sources CONFIGURE_DEPENDS tests/support/*.cpp tools/play/*.cpp)
list(FILTER support_sources EXCLUDE REGEX "/main\\.cpp$")
add_library(test_support INTERFACE)
target_include_directories(test_support INTERFACE tests tools)
target_link_libraries(test_support INTERFACE GTest::gmock PkgConfig::httplib)
if(support_sources)
    add_library(support OBJECT ${support_sources})
    target_include_directories(support PRIVATE tests tools)
    target_link_libraries(support PRIVATE common_libraries engine_libraries GTest::gmock PkgConfig::httplib)
    verdimere_precompile(support)
    target_link_libraries(test_support INTERFACE $<TARGET_OBJECTS:support>)
endif()

verdimere_program(verdimere-play SOURCES tools/play/main.cpp USES test_support)
verdimere_program(verdimere-sheet SOURCES tools/sheet/*.cpp)
verdimere_program(verdimere-campaign SOURCES tools/campaign/*.cpp USES test_support)
verdimere_program(verdimere-bench SOURCES tools/bench/*.cpp USES test_support benchmark::benchmark_main)

# Under the sanitizers a report names the functions and lines of its trace: every test runs with the symbolizer
# (the compiler's runtime looks for one of its own version, which Debian does not ship) and a trace for undefined
# behaviour too. A caller's own settings win.
if("${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_RELEASE}" MATCHES "-fsanitize=")
    find_program(LLVM_SYMBOLIZER NAMES llvm-symbolizer-19 llvm-symbolizer REQUIRED)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/sanitizer_environment.cmake @ONLY CONTENT [[
if(NOT DEFINED ENV{ASAN_SYMBOLIZER_PATH})
    set(ENV{ASAN_SYMBOLIZER_PATH} "@LLVM_SYMBOLIZER@")
endif()
if(NOT "$ENV{UBSAN_OPTIONS}" MATCHES "print_stacktrace")
    set(ENV{UBSAN_OPTIONS} "$ENV{UBSAN_OPTIONS}:print_stacktrace=1")
endif()
]])
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${PROJECT_BINARY_DIR}/sanitizer_environment.cmake)
endif()

# One test program a folder of tests/, named like "test_battle_towers".
file(GLOB test_folders CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests tests/* tests/battle/*)
list(FILTER test_folders EXCLUDE REGEX "^(battle|support|journeys)$|\\.")
foreach(folder ${test_folders})
    string(REPLACE "/" "_" target test_${folder})
    verdimere_program(${target} SOURCES tests/${folder}/*.cpp USES test_support GTest::gtest_main)
    if(TARGET ${target})
        gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
    endif()
endforeach()

# The campaign bot plays a sample of levels, each stage's boss among them; ./check --long plays all of them.
foreach(levels 1-3 24-26 49-51 74-76 99-100)
    add_test(NAME campaign.${levels} COMMAND verdimere-campaign --levels ${levels})
    set_tests_properties(campaign.${levels} PROPERTIES FAIL_REGULAR_EXPRESSION " lost " TIMEOUT 600)
endforeach()

# Every journey is a test, played on two seeds: one that waits for a chance event must make it certain. Its
# screenshots land in <build>/journeys/<name>/.
file(GLOB journeys CONFIGURE_DEPENDS tests/journeys/*.play)
foreach(journey ${journeys})
    cmake_path(GET journey STEM name)
    file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/journeys/${name} ${PROJECT_BINARY_DIR}/journeys/${name}.seed7)
    add_test(NAME journey.${name} COMMAND verdimere-play --shots ${PROJECT_BINARY_DIR}/journeys/${name} ${journey}
             WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/journeys/${name})
    add_test(NAME journey.${name}.seed7
             COMMAND verdimere-play --seed 7 --shots ${PROJECT_BINARY_DIR}/journeys/${name}.seed7 ${journey}
             WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/journeys/${name}.seed7)
    set_tests_properties(journey.${name} journey.${name}.seed7 PROPERTIES TIMEOUT 600)
endforeach()

# With its frames timed a run rasterises on threads as a window does, and must still play as it does without.
foreach(name tour cyclopuff hoopgrub stingfall)
    add_test(NAME journey.${name}.timed
             COMMAND verdimere-play --frame-times --refresh 120 --shots ${PROJECT_BINARY_DIR}/journeys/${name}.timed
                     ${PROJECT_SOURCE_DIR}/tests/journeys/${name}.play
             WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/journeys/${name}.timed)
    file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/journeys/${name}.timed)
    set_tests_properties(journey.${name}.timed PROPERTIES TIMEOUT 600)
endforeach()

# The scripts that docs/performance.md times must still play through as the game changes: each once as it is, and the
# sign-in and logouts timed as they are measured too (the twenty battles timed take half a minute).
file(GLOB bench_scripts CONFIGURE_DEPENDS tools/bench/*.play)
foreach(script ${bench_scripts})
    cmake_path(GET script STEM name)
    add_test(NAME bench.${name} COMMAND verdimere-play ${script})
    set_tests_properties(bench.${name} PROPERTIES TIMEOUT 600)
endforeach()
add_test(NAME bench.sign_in_and_out.timed
         COMMAND verdimere-play --frame-times --refresh 120 ${PROJECT_SOURCE_DIR}/tools/bench/sign_in_and_out.play)
set_tests_properties(bench.sign_in_and_out.timed PROPERTIES TIMEOUT 600)

# The include check and the count of two-way pairs, each on small trees of its own.
add_test(NAME build.checks COMMAND python3 ${PROJECT_SOURCE_DIR}/tools/build/build_checks_test.py)

# The game killed at random moments while it buys, claims and ends battles, twice in each of its nine actions;
# ./check --long kills it 200 times.
add_test(NAME crash.kill COMMAND python3 ${PROJECT_SOURCE_DIR}/tools/crash/kill_test.py
         --play $<TARGET_FILE:verdimere-play> --rounds 18)
set_tests_properties(crash.kill PROPERTIES TIMEOUT 600)

# The game killed at one of its writes, flushes, renames and unlinks after another while it brings a garden back from
# its last good copy, wins a level, brews, opens a pot, buys a power-up's uses and learns its skill, is paid a
# mini-game's prize, doubles a win's rewards, takes the next day's reward and signs out: every twelfth and each end of
# a rollback journal; ./check --long kills it at every one.
add_test(NAME crash.kill_each_write COMMAND python3 ${PROJECT_SOURCE_DIR}/tools/crash/kill_test.py
         --play $<TARGET_FILE:verdimere-play> --each-write --every 12)
set_tests_properties(crash.kill_each_write PROPERTIES TIMEOUT 600)

# The game launched with a pipe or a folder where it keeps one of its files: it plays on or stops at once, naming it.
add_test(NAME crash.odd_files COMMAND python3 ${PROJECT_SOURCE_DIR}/tools/crash/odd_files_test.py
         --play $<TARGET_FILE:verdimere-play> --game $<TARGET_FILE:verdimere>)
set_tests_properties(crash.odd_files PROPERTIES TIMEOUT 900)

# The game launched twice on saves that it cannot use as they stand: laid out by a newer version, the device's database
# where a last good copy was, a copy that an ordinary user cannot read. Nothing is lost, and the player is told.
add_test(NAME crash.unusable_saves COMMAND python3 ${PROJECT_SOURCE_DIR}/tools/crash/unusable_saves_test.py
         --play $<TARGET_FILE:verdimere-play> --game $<TARGET_FILE:verdimere>)
set_tests_properties(crash.unusable_saves PROPERTIES TIMEOUT 600)

# The game launched on damaged tables, preferences, saved rows and device records; ./check --long tries 300 of them.
add_test(NAME crash.mutate COMMAND python3 ${PROJECT_SOURCE_DIR}/tools/crash/mutate_test.py
         --play $<TARGET_FILE:verdimere-play> --cases 9 --seconds 10)
set_tests_properties(crash.mutate PROPERTIES TIMEOUT 600)

# One word for each of the game's key terms in every language, lessons that name buttons by their labels, and one way
# of speaking to the player in each language.
add_test(NAME content.glossary COMMAND python3 ${PROJECT_SOURCE_DIR}/tools/content/glossary.py)
