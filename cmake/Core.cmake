# The Qt-free core: every source at the top of the subsystem folders (widget code lives in ui/).
set(SWARODI_CORE_FOLDERS common notation raga sound sound/synth sound/practice documents thaalam editing program app)
set(SWARODI_CORE_SOURCES)
foreach(folder ${SWARODI_CORE_FOLDERS})
  file(GLOB folder_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  list(APPEND SWARODI_CORE_SOURCES ${folder_sources})
endforeach()
# The window program's entry links Qt; it is not part of the core.
list(FILTER SWARODI_CORE_SOURCES EXCLUDE REGEX "/app/main\\.cpp$")

add_library(swarodi_core STATIC ${SWARODI_CORE_SOURCES})
target_include_directories(swarodi_core PUBLIC ${CMAKE_SOURCE_DIR})
if(SWARODI_BUILD_TREE_DATA)
  target_compile_definitions(swarodi_core PRIVATE SWARODI_BUILD_DATA_DIR="${SWARODI_DATA_DIR}")
endif()
# The compressed export formats.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)
target_link_libraries(swarodi_core PUBLIC PkgConfig::SNDFILE)
# The pitch tracker that listens to a take, opened at run time by its soname (see AubioLibrary):
# only its header is used at build time.
pkg_check_modules(AUBIO REQUIRED aubio)
target_include_directories(swarodi_core PUBLIC ${AUBIO_INCLUDE_DIRS})
find_library(AUBIO_LIBRARY_FILE aubio HINTS ${AUBIO_LIBRARY_DIRS} REQUIRED)
# The development link names the full version; the library's own soname survives its updates.
execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${AUBIO_LIBRARY_FILE} OUTPUT_VARIABLE aubio_headers COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCH "SONAME +([^ \n]+)" aubio_soname_line "${aubio_headers}")
set(aubio_soname ${CMAKE_MATCH_1})
if(NOT aubio_soname)
  message(FATAL_ERROR "No soname in ${AUBIO_LIBRARY_FILE}")
endif()
set_source_files_properties(${CMAKE_SOURCE_DIR}/sound/practice/AubioLibrary.cpp
                            PROPERTIES COMPILE_DEFINITIONS SWARODI_AUBIO_SONAME="${aubio_soname}")
target_link_libraries(swarodi_core PUBLIC ${CMAKE_DL_LIBS})
# The mixing stages run over every sample of a render: let GCC vectorise their loops at -O2 too.
# Only reassociation would change their results, and this allows none.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set_source_files_properties(
    ${CMAKE_SOURCE_DIR}/sound/synth/OutputLimiter.cpp ${CMAKE_SOURCE_DIR}/sound/synth/EchoTaps.cpp
    ${CMAKE_SOURCE_DIR}/sound/synth/TamburaDrone.cpp
    PROPERTIES COMPILE_OPTIONS "-fvect-cost-model=dynamic")
endif()
