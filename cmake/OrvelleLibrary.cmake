# orvelle_folder_includes(TARGET FOLDER)
# Lets TARGET and whatever links it include FOLDER's headers as
# "FOLDER/name.h", and nothing else of the source tree. Each top-level folder
# gets an include root of its own in the build tree that holds only a link to
# the folder, so a library can reach only the folders it links.
function(orvelle_folder_includes target folder)
  set(root ${CMAKE_BINARY_DIR}/include/${folder})
  if(NOT EXISTS ${root}/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC COPY_ON_ERROR)
  endif()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
