# What `cmake --install <build> --prefix P` lays out:
#   P/bin/pokopoko                        a launcher that starts the game in its program folder
#   P/lib/pokopoko/                       the program folder: the executable, its pictures and data files
#   P/share/applications/pokopoko.desktop the desktop entry
#   P/share/icons/hicolor/<n>x<n>/apps/pokopoko.png
#   P/share/metainfo/org.pokopoko.runners.metainfo.xml
# The game reads its files from the current folder, so the launcher changes
# into the program folder first; the folder is found from the launcher's own
# place, so the installed tree can be moved as a whole.
set(desktop ${PROJECT_SOURCE_DIR}/data/desktop)
install(TARGETS pokopoko RUNTIME DESTINATION lib/pokopoko)
# Everything else the build put in the program folder (pictures, data files,
# and whatever else the game is given there), except the executables of the
# tools built beside the game. Those are known only once every folder has
# been read, so this rule is added at the end.
function(poko_executables_under dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  set(names "")
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      list(APPEND names ${target})
    endif()
  endforeach()
  foreach(subdir ${subdirs})
    poko_executables_under(${subdir} more)
    list(APPEND names ${more})
  endforeach()
  set(${out} ${names} PARENT_SCOPE)
endfunction()

function(poko_install_program_folder)
  poko_executables_under(${PROJECT_SOURCE_DIR} executables)
  set(excludes "")
  foreach(name ${executables})
    list(APPEND excludes PATTERN ${name} EXCLUDE)
  endforeach()
  install(DIRECTORY ${POKO_PROGRAM_DIR}/ DESTINATION lib/pokopoko USE_SOURCE_PERMISSIONS ${excludes})
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL poko_install_program_folder)

install(PROGRAMS ${desktop}/pokopoko-launcher.sh DESTINATION bin RENAME pokopoko)
install(FILES ${desktop}/pokopoko.desktop DESTINATION share/applications)
install(FILES ${desktop}/org.pokopoko.runners.metainfo.xml DESTINATION share/metainfo)
install(DIRECTORY ${PROJECT_BINARY_DIR}/icons/hicolor DESTINATION share/icons)
