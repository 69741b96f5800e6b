// The till windows grow here.
