find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(benchmark REQUIRED)
find_package(Protobuf REQUIRED)

pkg_check_modules(ENGINE REQUIRED IMPORTED_TARGET
    sdl2 SDL2_mixer alsa glesv2 egl bullet freetype2 harfbuzz icu-uc icu-i18n pugixml libbson-1.0 libcurl openssl
    theoradec theoraenc ogg stb zlib)
pkg_check_modules(PACKER REQUIRED IMPORTED_TARGET yaml-cpp librsvg-2.0 stb)
# Their feature macros would contradict the shared precompiled header.
set_target_properties(PkgConfig::ENGINE PkgConfig::PACKER PROPERTIES INTERFACE_COMPILE_OPTIONS "")

add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE PkgConfig::ENGINE Threads::Threads)

add_library(server_libraries INTERFACE)
target_link_libraries(server_libraries INTERFACE SQLiteCpp sqlite3 ssl crypto Threads::Threads)

add_library(packer_libraries INTERFACE)
target_link_libraries(packer_libraries INTERFACE PkgConfig::PACKER)

# The wire messages of the rooms, generated from src/protocol/*.proto.
file(GLOB proto_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/protocol/*.proto)
if(proto_files)
    protobuf_generate_cpp(proto_sources proto_headers ${proto_files})
    add_library(protocol STATIC ${proto_sources})
    target_compile_options(protocol PRIVATE -w)
    target_include_directories(protocol SYSTEM PUBLIC ${CMAKE_BINARY_DIR})
    target_link_libraries(protocol PUBLIC protobuf::libprotobuf)
else()
    add_library(protocol INTERFACE)
endif()
