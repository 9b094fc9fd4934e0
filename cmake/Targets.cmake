# One precompiled header serves every target.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(precompiled PRIVATE ${CMAKE_SOURCE_DIR}/src/Precompiled.h)
target_link_libraries(precompiled PRIVATE fmt::fmt)

# Every source under a folder, as an object library so that self-registering classes survive linking.
function(glimmets_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    if(NOT sources)
        add_library(${name} INTERFACE)
        return()
    endif()
    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PUBLIC fmt::fmt ${ARGN})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# A program from the sources in src/apps/<name>/.
function(glimmets_program name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/apps/${name}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE fmt::fmt CLI11::CLI11 ${ARGN})
    target_compile_definitions(${name} PRIVATE GLIMMETS_VERSION="${PROJECT_VERSION}")
    target_precompile_headers(${name} REUSE_FROM precompiled)
    # The stack that a fatal signal prints names the functions of the program itself too.
    set_target_properties(${name} PROPERTIES ENABLE_EXPORTS ON)
endfunction()
