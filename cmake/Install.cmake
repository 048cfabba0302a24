# The installed game finds its content from its own place, so the whole prefix can be moved.
install(TARGETS verdimere DESTINATION bin)
install(DIRECTORY content DESTINATION share/verdimere)
install(FILES packaging/verdimere.desktop DESTINATION share/applications)
install(FILES content/art/towers/tower_lady_bug.svg DESTINATION share/icons/hicolor/scalable/apps RENAME verdimere.svg)
