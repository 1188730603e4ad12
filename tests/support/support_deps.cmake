# Libraries the shared test fixtures need beyond the runtime's base.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
# rt_codec: the stand-in game server enciphers its answers like the real one.
target_link_libraries(kolu_test_support PUBLIC PkgConfig::HTTPLIB OpenSSL::SSL OpenSSL::Crypto Threads::Threads rt_codec)
# The stand-in game server answers the stage reward table as shipped.
target_compile_definitions(kolu_test_support PRIVATE KOLU_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
