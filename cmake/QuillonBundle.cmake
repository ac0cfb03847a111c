# What an export needs beside the editor, in the Resources folder one level
# above the programs: the export script and the player template, a bundle of
# the player program ("Quillon Player.app/Contents/MacOS/quillon-player",
# with the core library and its web engine guard beside it) that the script
# lays into each exported folder; and the templates of the new-project wizard.
set(player_template_macos "${QUILLON_RESOURCES_DIR}/Player/Quillon Player.app/Contents/MacOS")
add_custom_target(quillon_export_resources ALL
    COMMAND ${CMAKE_COMMAND} -E make_directory ${player_template_macos}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:quillon-player> ${player_template_macos}/quillon-player
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:quillon_core>
            ${player_template_macos}/$<TARGET_SONAME_FILE_NAME:quillon_core>
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:quillon_web>
            ${player_template_macos}/$<TARGET_FILE_NAME:quillon_web>
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PROJECT_SOURCE_DIR}/resources/bundle/projector.sh
            ${QUILLON_RESOURCES_DIR}/projector.sh
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/resources/templates/icons
            ${QUILLON_RESOURCES_DIR}/templates/icons
    DEPENDS quillon-player quillon_core quillon_web ${PROJECT_SOURCE_DIR}/resources/bundle/projector.sh
    COMMENT "Player template, export script and templates"
    VERBATIM)
add_dependencies(quillon-vurozire quillon_export_resources)

# The templates' project packages are made by the core itself. It needs no
# screen: the minimal platform, which (unlike the offscreen one, whose screen
# is never freed) leaves LeakSanitizer nothing to report in a sanitizer build.
add_executable(quillon_maketemplates ${PROJECT_SOURCE_DIR}/resources/templates/maketemplates.cpp)
target_link_libraries(quillon_maketemplates PRIVATE quillon_core)
set(template_packages ${QUILLON_RESOURCES_DIR}/templates/welcome.qlp ${QUILLON_RESOURCES_DIR}/templates/showcase.qlp)
add_custom_command(OUTPUT ${template_packages}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=minimal $<TARGET_FILE:quillon_maketemplates>
            ${QUILLON_RESOURCES_DIR}/templates
    DEPENDS quillon_maketemplates
    COMMENT "Template packages"
    VERBATIM)
add_custom_target(quillon_template_packages ALL DEPENDS ${template_packages})
add_dependencies(quillon-vurozire quillon_template_packages)
