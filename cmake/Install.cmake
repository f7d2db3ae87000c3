# The game, its resources and its place on the desktop. The program finds the resources from where it is itself.

set(id org.confetti.Confetti)

# The program goes without its symbol table, as a package would carry it; a crash is looked into in a build.
install(CODE "set(CMAKE_INSTALL_DO_STRIP TRUE)")
install(TARGETS confetti DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/resources DESTINATION share/confetti)
install(FILES packaging/${id}.desktop DESTINATION share/applications)
install(FILES packaging/${id}.metainfo.xml DESTINATION share/metainfo)
install(FILES content/common/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME ${id}.svg)

# The fonts are copied into the resources, so their licences go along.
foreach(font quicksand wqy-microhei)
    install(FILES /usr/share/doc/fonts-${font}/copyright DESTINATION share/doc/confetti RENAME ${font}.txt OPTIONAL)
endforeach()
