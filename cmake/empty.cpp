// Keeps a library buildable while its folder is empty.
