# Writes OUTPUT, a source file that knows a digest of each stage's folder, so that cached work is redone when the
# code that made it changes.
file(GLOB stages LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/*)
foreach(stage IN LISTS stages)
    if(IS_DIRECTORY ${CMAKE_CURRENT_LIST_DIR}/${stage})
        file(GLOB_RECURSE files ${CMAKE_CURRENT_LIST_DIR}/${stage}/*)
        set(version "")
        foreach(file IN LISTS files)
            file(SHA1 ${file} digest)
            string(SHA1 version "${version}${digest}")
        endforeach()
        string(APPEND cases "    if (stage == \"${stage}\")\n        return \"${version}\";\n")
    endif()
endforeach()
file(WRITE ${OUTPUT} "#include \"bake/Cache.h\"
#include <stdexcept>
std::string_view confetti::bake::StageVersion(std::string_view stage)
{
${cases}    throw std::logic_error(\"a stage is named after its folder\");
}
")
