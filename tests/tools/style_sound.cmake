# Tests of the asset compiler's style library and sound synthesiser, built
# from their sources so they run before (and apart from) the whole compiler.
# Include this from tests/tools/CMakeLists.txt.
find_package(PkgConfig REQUIRED)
pkg_check_modules(ASSETC_STYLE_DEPS REQUIRED IMPORTED_TARGET cairo pangocairo)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
include(GoogleTest)

set(ASSETC_SOURCE_ROOT ${CMAKE_CURRENT_LIST_DIR}/../..)
file(GLOB assetc_style_sound_sources CONFIGURE_DEPENDS
     ${ASSETC_SOURCE_ROOT}/tools/assetc/style/*.cpp ${ASSETC_SOURCE_ROOT}/tools/assetc/sound/*.cpp)
file(GLOB assetc_style_sound_tests CONFIGURE_DEPENDS
     ${CMAKE_CURRENT_LIST_DIR}/style/*.cpp ${CMAKE_CURRENT_LIST_DIR}/sound/*.cpp)

add_executable(test_assetc_style_sound ${assetc_style_sound_sources} ${assetc_style_sound_tests})
target_include_directories(test_assetc_style_sound PRIVATE ${ASSETC_SOURCE_ROOT}/tools/assetc)
target_link_libraries(test_assetc_style_sound PRIVATE PkgConfig::ASSETC_STYLE_DEPS nlohmann_json::nlohmann_json
                      GTest::gtest GTest::gtest_main)
target_compile_definitions(test_assetc_style_sound PRIVATE KOLU_SOURCE_DIR="${ASSETC_SOURCE_ROOT}")
gtest_discover_tests(test_assetc_style_sound DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300
                     ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/style_sound.lsan.supp")
