# An empty library whose precompiled header other targets reuse.
function(mv8k_precompiled_header name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC fmt::fmt)
    target_precompile_headers(${name} PRIVATE
        <algorithm> <array> <cmath> <coroutine> <cstdint> <functional> <map> <memory> <optional> <span> <string>
        <string_view> <unordered_map> <unordered_set> <variant> <vector> <fmt/format.h> <glm/glm.hpp>
        <glm/gtc/quaternion.hpp> ${ARGN})
endfunction()

# The engine's core and scene headers that nearly every file of the game includes: values, types, events, the log,
# handles and scene objects. They change seldom, and parsed once they cost a file nothing.
set(engine_core_headers
    <engine/core/fault.h> <engine/core/engine_object.h> <engine/core/handle.h> <engine/core/time/date_time.h>
    <engine/core/geometry.h> <engine/core/value.h> <engine/core/event.h> <engine/core/process_wide.h>
    <engine/core/value_traits.h> <engine/core/type.h> <engine/core/type_builder.h> <engine/core/text/text_format.h>
    <engine/core/log.h> <engine/core/object_store.h> <engine/scene/component.h> <engine/scene/routine.h>
    <engine/scene/scene_behaviour.h> <engine/scene/transform.h> <engine/scene/scene_object.h>)
# The standard library alone, for the stand-in server, which stands apart from the engine.
mv8k_precompiled_header(pch)
mv8k_precompiled_header(engine_pch ${engine_core_headers})
mv8k_precompiled_header(test_pch <gtest/gtest.h> <gmock/gmock.h> ${engine_core_headers})
target_link_libraries(test_pch PUBLIC GTest::gmock)

# The tests' own code (their bodies, fixtures and support, not the libraries that they test) is checked, not timed:
# in the optimised build it is compiled with light optimisation, which takes far less time than -O2.
set(mv8k_test_options)
if(CMAKE_BUILD_TYPE STREQUAL "Release")
    set(mv8k_test_options -O1)
endif()
target_compile_options(test_pch PRIVATE ${mv8k_test_options})

function(mv8k_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# The precompiled header of a library or program: the engine's, unless it is the stand-in server's.
function(mv8k_reuse_precompiled_header name folder)
    if(folder STREQUAL "localserver")
        target_precompile_headers(${name} REUSE_FROM pch)
    else()
        target_precompile_headers(${name} REUSE_FROM engine_pch)
    endif()
endfunction()

# A static library of all sources under FOLDER. What follows goes to target_link_libraries.
function(mv8k_library name folder)
    mv8k_sources(sources ${folder})
    add_library(${name} STATIC ${PROJECT_BINARY_DIR}/empty.cpp ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC fmt::fmt ${ARGN})
    mv8k_reuse_precompiled_header(${name} ${folder})
endfunction()

# A program of all sources under FOLDER, linked with the libraries that follow.
function(mv8k_program name folder)
    mv8k_sources(sources ${folder})
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE fmt::fmt ${ARGN})
    mv8k_reuse_precompiled_header(${name} ${folder})
endfunction()

# The test program of tests/FOLDER: engine/scene gives engine_scene_tests. It runs from the project's root.
function(mv8k_tests folder)
    mv8k_sources(sources ${folder})
    get_property(fixtures GLOBAL PROPERTY mv8k_test_fixture_sources)
    if(sources AND fixtures)
        list(REMOVE_ITEM sources ${fixtures})
    endif()
    if(NOT sources)
        return()
    endif()
    string(REPLACE "/" "_" name ${folder}_tests)
    add_executable(${name} ${sources})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/test-bin)
    target_link_libraries(${name} PRIVATE test_support ${ARGN})
    target_compile_options(${name} PRIVATE ${mv8k_test_options})
    target_precompile_headers(${name} REUSE_FROM test_pch)
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1 WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endfunction()

# A fixture that test programs of several folders share, compiled once: a library of SOURCE, which the program of
# its own folder then links rather than compiles. What follows goes to target_link_libraries.
function(mv8k_test_fixture name source)
    add_library(${name} STATIC ${CMAKE_CURRENT_SOURCE_DIR}/${source})
    target_link_libraries(${name} PUBLIC test_support ${ARGN})
    target_compile_options(${name} PRIVATE ${mv8k_test_options})
    target_precompile_headers(${name} REUSE_FROM test_pch)
    set_property(GLOBAL APPEND PROPERTY mv8k_test_fixture_sources ${CMAKE_CURRENT_SOURCE_DIR}/${source})
endfunction()
