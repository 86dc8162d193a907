# The release's zip for Windows, packed by CPack's ZIP generator: one top folder
# morrowgate-VERSION-win64 (or -win32) holding the two programs, the one-file page, the READMEs,
# the licence and the third-party notices. scripts/release.sh builds the programs and the page,
# then runs cpack. Every file has the same mode whatever the checkout's umask, so that two
# checkouts pack the same bytes.
set(MORROWGATE_PAGE "" CACHE FILEPATH "The one-file page that the release's zip carries")
# Only a release build, for which scripts/release.sh names the page, packs a zip.
if(NOT MORROWGATE_PAGE)
  return()
endif()

# cpack installs the programs once they are built; it does not build the whole project first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(program_mode OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
  WORLD_EXECUTE)
set(document_mode OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
# The zip's entries, in this order. CPack adds the files of one component in the order the file
# system lists them, which differs between machines, but the components in the order of their
# names: each entry is a component of its own, named by its place (from 11, so that the names sort
# as the numbers do).
set(entries
  TARGETS Morrowgate
  TARGETS morrowgate-cli
  FILES ${MORROWGATE_PAGE}
  FILES ${PROJECT_SOURCE_DIR}/README.zh-CN.md
  FILES ${PROJECT_SOURCE_DIR}/README.md
  FILES ${PROJECT_SOURCE_DIR}/LICENSE
  FILES ${PROJECT_SOURCE_DIR}/THIRD_PARTY_NOTICES.md)
set(components)
list(LENGTH entries length)
math(EXPR last "${length} - 1")
foreach(index RANGE 0 ${last} 2)
  math(EXPR file_index "${index} + 1")
  math(EXPR place "${index} / 2 + 11")
  list(GET entries ${index} kind)
  list(GET entries ${file_index} file)
  if(kind STREQUAL TARGETS)
    set(mode ${program_mode})
  else()
    set(mode ${document_mode})
  endif()
  set(component entry_${place})
  install(${kind} ${file} DESTINATION . PERMISSIONS ${mode} COMPONENT ${component})
  list(APPEND components ${component})
endforeach()
set(CPACK_COMPONENTS_ALL ${components})
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)

if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(windows_bits win64)
else()
  set(windows_bits win32)
endif()
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME morrowgate)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME morrowgate-${PROJECT_VERSION}-${windows_bits})
set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
# The programs without the symbols and the debugging information that the MinGW runtime's
# libraries bring.
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
include(CPack)
