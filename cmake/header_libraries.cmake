# CLI11 and nlohmann-json are header-only Debian packages of the build machine. Natively their
# CMake packages are found; the cross build must not search the build machine's /usr/include
# (its C library headers would shadow MinGW's), so it gets a folder holding just these two.
add_library(header_libraries INTERFACE)
if(CMAKE_CROSSCOMPILING)
  set(MORROWGATE_HOST_INCLUDE /usr/include CACHE PATH
    "The build machine's folder that holds CLI/ and nlohmann/")
  set(header_folder ${CMAKE_CURRENT_BINARY_DIR}/header_libraries)
  file(MAKE_DIRECTORY ${header_folder})
  foreach(library CLI nlohmann)
    if(NOT EXISTS ${MORROWGATE_HOST_INCLUDE}/${library})
      message(FATAL_ERROR "${MORROWGATE_HOST_INCLUDE}/${library} is missing: install libcli11-dev and nlohmann-json3-dev")
    endif()
    file(CREATE_LINK ${MORROWGATE_HOST_INCLUDE}/${library} ${header_folder}/${library} SYMBOLIC)
  endforeach()
  target_include_directories(header_libraries SYSTEM INTERFACE ${header_folder})
else()
  find_package(CLI11 CONFIG REQUIRED)
  find_package(nlohmann_json CONFIG REQUIRED)
  target_link_libraries(header_libraries INTERFACE CLI11::CLI11 nlohmann_json::nlohmann_json)
endif()
