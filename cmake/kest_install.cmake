# What `cmake --install` puts in the prefix for hosts:
#   bin/kest-module            the module as a process of its own, for hosts in other languages
#                              (installed by app/CMakeLists.txt)
#   lib/                       every library of src/ (static), with the QML module plugins and the
#                              object files that carry their compiled QML, pictures, font and sounds
#   include/kest/              the headers a host needs to create the module and talk to it
#   lib/cmake/KestModule/      the CMake package: KestModuleConfig.cmake, its version file and the
#                              exported targets `Kest::<library>`, plus `Kest::Module` for hosts
#   qml/Kest/<Module>/         qmldir, type information and QML files, for QML tooling only
#
# At run time the pages come from the resources linked into the host (ModuleView loads them from
# qrc:/), so a host needs no import path, no files next to it and no environment.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(KEST_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/kest)
set(KEST_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/KestModule)
set(KEST_INSTALL_QMLDIR qml)

# The folders of the headers a host includes: the module instance and its view, the host end of
# the channel with the codec. Their headers include only each other (and Qt, QCoro, nlohmann_json),
# so each folder goes whole.
set(kest_public_header_folders channel module shell state ui)

# Every target defined under `dir`, in its subfolders too.
function(kest_collect_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    kest_collect_targets(${subdir} sub_targets)
    list(APPEND targets ${sub_targets})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The libraries name their include folder by its path in the source tree; in the package that
# path holds only while building, and installed targets use include/kest instead.
function(kest_mark_build_include_dirs target)
  get_target_property(dirs ${target} INTERFACE_INCLUDE_DIRECTORIES)
  if(NOT dirs)
    return()
  endif()
  set(marked)
  foreach(dir IN LISTS dirs)
    cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${dir}" NORMALIZE in_source_tree)
    cmake_path(IS_PREFIX PROJECT_BINARY_DIR "${dir}" NORMALIZE in_build_tree)
    if(in_source_tree OR in_build_tree)
      list(APPEND marked "$<BUILD_INTERFACE:${dir}>")
    else()
      list(APPEND marked "${dir}")
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${marked}")
endfunction()

# qmldir, the type information and the QML files of one QML module, under qml/<URI as path>.
function(kest_install_qml_tooling_files target)
  get_target_property(uri ${target} QT_QML_MODULE_URI)
  get_target_property(output_dir ${target} QT_QML_MODULE_OUTPUT_DIRECTORY)
  get_target_property(typeinfo ${target} QT_QML_MODULE_TYPEINFO)
  get_target_property(source_dir ${target} SOURCE_DIR)
  get_target_property(sources ${target} SOURCES)
  string(REPLACE "." "/" module_path "${uri}")
  set(destination ${KEST_INSTALL_QMLDIR}/${module_path})
  install(FILES ${output_dir}/qmldir ${output_dir}/${typeinfo} DESTINATION ${destination})
  foreach(source IN LISTS sources)
    if(source MATCHES "\\.qml$")
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir})
      cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${source_dir} OUTPUT_VARIABLE relative)
      cmake_path(GET relative PARENT_PATH subfolder)
      install(FILES ${source} DESTINATION ${destination}/${subfolder})
    endif()
  endforeach()
endfunction()

kest_collect_targets(${PROJECT_SOURCE_DIR}/src kest_src_targets)
set(kest_installed_targets)
foreach(target IN LISTS kest_src_targets)
  get_target_property(type ${target} TYPE)
  # Static libraries, the object libraries of their resources and QML plugins, and the
  # header-only ones; utility targets (lint, type registration) stay in the build.
  if(type MATCHES "^(STATIC|OBJECT|INTERFACE)_LIBRARY$")
    kest_mark_build_include_dirs(${target})
    list(APPEND kest_installed_targets ${target})
    get_target_property(uri ${target} QT_QML_MODULE_URI)
    if(uri)
      kest_install_qml_tooling_files(${target})
    endif()
  endif()
endforeach()

install(TARGETS ${kest_installed_targets}
  EXPORT KestModuleTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  OBJECTS DESTINATION ${CMAKE_INSTALL_LIBDIR}/kest-objects
  INCLUDES DESTINATION ${KEST_INSTALL_INCLUDEDIR}
)

foreach(folder IN LISTS kest_public_header_folders)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/src/${folder}/
    DESTINATION ${KEST_INSTALL_INCLUDEDIR}/${folder}
    FILES_MATCHING PATTERN "*.h")
endforeach()

install(EXPORT KestModuleTargets
  NAMESPACE Kest::
  FILE KestModuleTargets.cmake
  DESTINATION ${KEST_INSTALL_CMAKEDIR}
)

configure_package_config_file(
  ${PROJECT_SOURCE_DIR}/cmake/KestModuleConfig.cmake.in
  ${PROJECT_BINARY_DIR}/KestModuleConfig.cmake
  INSTALL_DESTINATION ${KEST_INSTALL_CMAKEDIR}
  PATH_VARS KEST_INSTALL_QMLDIR
)
# Before 1.0 a minor version may change the interface.
write_basic_package_version_file(
  ${PROJECT_BINARY_DIR}/KestModuleConfigVersion.cmake
  VERSION ${PROJECT_VERSION}
  COMPATIBILITY SameMinorVersion
)
install(FILES
  ${PROJECT_BINARY_DIR}/KestModuleConfig.cmake
  ${PROJECT_BINARY_DIR}/KestModuleConfigVersion.cmake
  DESTINATION ${KEST_INSTALL_CMAKEDIR}
)
