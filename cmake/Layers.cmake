# Two precompiled headers: the second serves the layers that stay optimised in a debug build.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
foreach(target precompiled precompiled_hot)
    add_library(${target} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${target} PRIVATE fmt::fmt PkgConfig::sigc)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional> <set> <span>
        <string> <unordered_map> <variant> <vector>
        <glm/glm.hpp> <glm/gtc/quaternion.hpp> <sigc++/sigc++.h>)
endforeach()
target_compile_options(precompiled_hot PRIVATE $<$<CONFIG:Debug>:-O2>)

# lanefront_layer(NAME FOLDER [HOT] USES ...)
# A library of every source under src/FOLDER that no lower layer has taken. HOT layers do the work of every frame.
# Layers are object libraries because components register themselves, and an archive would let the linker drop them.
function(lanefront_layer name folder)
    cmake_parse_arguments(PARSE_ARGV 2 layer "HOT" "" "USES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
    get_property(taken GLOBAL PROPERTY LANEFRONT_SOURCES)
    list(REMOVE_ITEM sources ${taken} ${PROJECT_SOURCE_DIR}/src/app/main.cpp)
    set_property(GLOBAL APPEND PROPERTY LANEFRONT_SOURCES ${sources})

    add_library(${name} OBJECT ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} PUBLIC ${layer_USES} INTERFACE $<TARGET_OBJECTS:${name}>)
    if(layer_HOT)
        target_compile_options(${name} PRIVATE $<$<CONFIG:Debug>:-O2>)
        target_precompile_headers(${name} REUSE_FROM precompiled_hot)
    else()
        target_precompile_headers(${name} REUSE_FROM precompiled)
    endif()
endfunction()

# lanefront_program(NAME PATH [NO_ASSETS] USES ...)
# A program in bin/, made of one source file or of every source under a folder.
function(lanefront_program name path)
    cmake_parse_arguments(PARSE_ARGV 2 program "NO_ASSETS" "" "USES")
    set(root ${PROJECT_SOURCE_DIR}/${path})
    if(path MATCHES "\\.cpp$")
        file(GLOB sources CONFIGURE_DEPENDS ${root})
    else()
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${root}/*.cpp)
    endif()
    add_executable(${name} ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tools)
    # Linked directly, a layer would bring its objects twice.
    add_library(${name}_uses INTERFACE)
    target_link_libraries(${name}_uses INTERFACE ${program_USES})
    target_link_libraries(${name} PRIVATE ${name}_uses)
    target_precompile_headers(${name} REUSE_FROM precompiled)
    if(LANEFRONT_SANITIZE)
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/Sanitizers.cpp)
        target_link_options(${name} PRIVATE -Wl,--export-dynamic-symbol=dlclose)
    endif()
    if(NOT program_NO_ASSETS)
        add_dependencies(${name} assets)
    endif()
endfunction()
